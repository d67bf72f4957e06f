/*
 * Puts a link to the bundled saver into the user's screen saver folder, unless a current saver is
 * already there or installed for all users. The new link is made in a staging folder inside the
 * destination folder and then moved or swapped into place, so other programs do not meet an
 * unfinished one. Whether an existing saver is current depends on its version and, if the versions
 * are equal, on the bytes of its executable. Anything under the saver's name that is not Kelvane's
 * saver is left alone and reported as an error.
 */
#include "kelvane/app/saverpart/SaverInstaller.h"

#include "kelvane/app/saverpart/SaverVersion.h"
#include "kelvane/shared/KelvaneWalkSettings.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <glib.h>
#include <iterator>
#include <stdio.h>
#include <system_error>

namespace kelvane {
namespace fs = std::filesystem;
namespace {

core::Error systemError(std::errc code, const fs::path& path) {
    return core::Error(std::make_error_code(code).message() + ": " + path.string());
}

core::Error fileSystemError(const std::error_code& error, const fs::path& path) {
    return core::Error(error.message() + ": " + path.string());
}

bool isSaver(const core::Bundle& bundle) {
    return bundle.identifier() == KelvaneWalkSettings::saverIdentifier;
}

bool sameContents(const fs::path& left, const fs::path& right) {
    std::ifstream leftFile(left, std::ios::binary);
    std::ifstream rightFile(right, std::ios::binary);
    if (!leftFile || !rightFile) {
        return false;
    }
    std::error_code sizeError;
    // std::equal below runs for the length of the left file, so the right one must be just as
    // long. If one size cannot be read, the sizes differ; if neither can, sizeError is set.
    if (fs::file_size(left, sizeError) != fs::file_size(right, sizeError) || sizeError) {
        return false;
    }
    return std::equal(std::istreambuf_iterator<char>(leftFile), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(rightFile));
}

// A link whose target is gone, such as one to a Kelvane that was removed or moved.
bool isDanglingLink(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at the link itself while exists follows it, so only a link that leads
    // nowhere passes both tests.
    return fs::is_symlink(fs::symlink_status(path, error)) && !fs::exists(path, error);
}

// A saver bundle at that path, or none when nothing is there or it is not ours.
std::optional<core::Bundle> installedSaver(const fs::path& folder) {
    auto bundle = core::Bundle::open(folder);
    if (!bundle || !isSaver(*bundle)) {
        return std::nullopt;
    }
    return *bundle;
}

// Removes the staging folder whatever happened inside it.
class StagingFolder {
public:
    explicit StagingFolder(fs::path folder) : path(std::move(folder)) {}
    ~StagingFolder() {
        std::error_code ignored;
        // remove_all deletes a symbolic link without following it, so an old or unused link in
        // here goes while the bundle it points to stays.
        fs::remove_all(path, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const fs::path path;
};

// The name lies in the destination's own folder because a rename cannot cross file systems; the
// random part keeps two installations at once from sharing a staging folder.
fs::path stagingName(const fs::path& folder) {
    gchar* uuid = g_uuid_string_random();
    fs::path name = folder / (std::string(".kelvane-install-") + uuid);
    g_free(uuid);
    return name;
}

// Swapped in one step, so the daemon never finds the saver half copied; the old bundle ends
// where the staged one was and goes with the staging folder. File systems without the
// exchange get two renames, the old bundle put back when the second fails.
std::expected<SaverInstall, core::Error> swapIn(const fs::path& staged,
                                                const fs::path& destination) {
    if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, destination.c_str(), RENAME_EXCHANGE) == 0) {
        return SaverInstall::replaced;
    }
    // EINVAL and ENOSYS are what a file system or kernel without the exchange answers, and only
    // they lead on to the two renames. Any other error, such as a missing permission, is returned
    // at once.
    if (errno != EINVAL && errno != ENOSYS) {
        return std::unexpected(
            fileSystemError(std::error_code(errno, std::generic_category()), destination));
    }
    // Set aside inside the staging folder, so that after a successful swap the old bundle is
    // removed with it.
    const fs::path old = staged.parent_path() / "previous";
    std::error_code error;
    fs::rename(destination, old, error);
    if (!error) {
        fs::rename(staged, destination, error);
        if (error) {
            std::error_code ignored;
            fs::rename(old, destination, ignored);
        }
    }
    if (error) {
        return std::unexpected(fileSystemError(error, destination));
    }
    return SaverInstall::replaced;
}

std::expected<SaverInstall, core::Error> stageAndMove(const fs::path& source,
                                                      const fs::path& folder,
                                                      const fs::path& destination, bool replacing) {
    std::error_code error;
    const StagingFolder staging(stagingName(folder));
    if (!fs::create_directory(staging.path, error)) {
        return std::unexpected(fileSystemError(error, staging.path));
    }
    const fs::path staged = staging.path / saverBundleName;
    // By its full path, so that the link holds wherever Kelvane was started from.
    const fs::path target = fs::canonical(source, error);
    if (!error) {
        // The staged saver is a link and not a copy, so a bundle updated at the same place takes
        // effect without another installation.
        fs::create_directory_symlink(target, staged, error);
    }
    if (error) {
        return std::unexpected(fileSystemError(error, staged));
    }
    if (!replacing) {
        fs::rename(staged, destination, error);
        if (error) {
            return std::unexpected(fileSystemError(error, destination));
        }
        return SaverInstall::linked;
    }
    return swapIn(staged, destination);
}

} // namespace

// An installed saver without a readable version counts as outdated. One that compares higher than
// the bundled version counts as current, so an older Kelvane does not replace a newer saver.
bool saverIsCurrent(const core::Bundle& installed, const core::Bundle& source,
                    const std::string& version) {
    const auto installedVersion = installed.version();
    if (!installedVersion) {
        return false;
    }
    const auto order = compareVersions(*installedVersion, version);
    if (order != 0) {
        return order > 0;
    }
    const auto installedExecutable = installed.executable();
    const auto sourceExecutable = source.executable();
    // With equal versions the executables decide, so a saver rebuilt under the same version number
    // is still replaced. If either executable is missing, the installed saver is not current.
    return installedExecutable && sourceExecutable &&
           sameContents(*installedExecutable, *sourceExecutable);
}

std::expected<SaverInstall, core::Error> installBundledSaver(const SaverLocations& locations) {
    const auto source = core::Bundle::open(locations.source);
    const auto version = source ? source->version() : std::nullopt;
    if (!source || !isSaver(*source) || !version) {
        return std::unexpected(systemError(std::errc::no_such_file_or_directory, locations.source));
    }
    const fs::path destination = locations.userFolder / saverBundleName;
    std::error_code error;
    // Asks about the entry itself without following a link, so a dangling link counts as existing:
    // the saver for all users is then not considered, and the link is replaced further down.
    const bool exists = fs::exists(fs::symlink_status(destination, error));
    if (!exists) {
        const auto forAllUsers = installedSaver(locations.systemFolder / saverBundleName);
        if (forAllUsers && saverIsCurrent(*forAllUsers, *source, *version)) {
            return SaverInstall::currentForAllUsers;
        }
    }
    fs::create_directories(locations.userFolder, error);
    if (error) {
        return std::unexpected(fileSystemError(error, locations.userFolder));
    }
    // A dangling link skips these checks, since it cannot be opened as a bundle and would be
    // reported as a foreign file instead of being replaced.
    if (exists && !isDanglingLink(destination)) {
        const auto installed = installedSaver(destination);
        if (!installed) {
            return std::unexpected(systemError(std::errc::file_exists, destination));
        }
        if (saverIsCurrent(*installed, *source, *version)) {
            return SaverInstall::currentInUserFolder;
        }
    }
    // An existing entry needs the swap, because a plain rename cannot put a link where a folder
    // is.
    return stageAndMove(locations.source, locations.userFolder, destination, exists);
}

} // namespace kelvane
