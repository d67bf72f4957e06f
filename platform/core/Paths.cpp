/*
 * Works out the program's folders from an environment lookup and, for machine-wide ones, a root
 * prefix. The constructor resolves home first, then the three XDG folders, and most accessors
 * merely join names to those stored results. Later changes to the environment therefore reach only
 * perUserTemporaryDirectory, which asks the lookup afresh and may create a folder.
 */
#include "platform/core/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

// HOME wins, then the password database entry of the real user id, then "/", so the caller always
// gets some path.
std::filesystem::path homeFrom(const EnvironmentLookup& environment) {
    if (auto home = environment("HOME")) {
        return *home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "/";
}

// XDG base folders must be absolute; the XDG base directory rules say to ignore a relative value.
std::filesystem::path xdgFolder(const EnvironmentLookup& environment, const std::string& name,
                                const std::filesystem::path& fallback) {
    if (auto value = environment(name); value && std::filesystem::path(*value).is_absolute()) {
        return *value;
    }
    return fallback;
}

std::expected<std::filesystem::path, Error>
checkedPrivateFolder(const std::filesystem::path& folder) {
    // Creating first and tolerating EEXIST leaves no gap between a test and the creation. Only the
    // last component is made, so a missing parent is a failure.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return failure("cannot create " + folder.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a directory fails the S_ISDIR test
    // below.
    if (lstat(folder.c_str(), &status) != 0) {
        return failure("cannot inspect " + folder.string() + ": " + std::strerror(errno));
    }
    // The permission bits must be exactly 0700: an existing folder with 0755 is refused, not
    // repaired.
    if (!S_ISDIR(status.st_mode) || status.st_uid != getuid() || (status.st_mode & 0777) != 0700) {
        return failure(folder.string() + " is not a private folder of this user");
    }
    return folder;
}

} // namespace

EnvironmentLookup processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr || *value == '\0') {
            return std::nullopt;
        }
        // Copied because a later change to the environment may invalidate the pointer getenv
        // returned.
        return std::string(value);
    };
}

Paths::Paths(EnvironmentLookup lookup, std::filesystem::path root)
    : environment(std::move(lookup)), systemRoot(std::move(root)) {
    // Must come first, since the three fallbacks below are built from homeFolder. The body reads
    // the member environment because the parameter has been moved from.
    homeFolder = homeFrom(environment);
    dataFolder = xdgFolder(environment, "XDG_DATA_HOME", homeFolder / ".local/share");
    configFolder = xdgFolder(environment, "XDG_CONFIG_HOME", homeFolder / ".config");
    stateFolder = xdgFolder(environment, "XDG_STATE_HOME", homeFolder / ".local/state");
}

Paths Paths::fromProcessEnvironment() {
    return Paths(processEnvironment());
}

std::filesystem::path Paths::system(const std::filesystem::path& absolute) const {
    // Joining an absolute path would discard systemRoot, hence relative_path(). With root
    // "/tmp/t", "/etc/systemd/system" becomes "/tmp/t/etc/systemd/system"; with "/" it comes out
    // unchanged.
    return systemRoot / absolute.relative_path();
}

std::filesystem::path Paths::defaultsFile(const std::string& applicationName) const {
    return configFolder / applicationName / "defaults.json";
}

std::filesystem::path Paths::applicationSupport(const std::string& bundleIdentifier) const {
    return dataFolder / bundleIdentifier;
}

std::filesystem::path Paths::logs() const {
    return stateFolder / "kelvane";
}
std::filesystem::path Paths::userScreenSavers() const {
    return dataFolder / "screensavers";
}
std::filesystem::path Paths::systemScreenSavers() const {
    return system("/usr/share/screensavers");
}
std::filesystem::path Paths::autostart() const {
    return configFolder / "autostart";
}
std::filesystem::path Paths::userApplications() const {
    return dataFolder / "applications";
}
std::filesystem::path Paths::sharedTockwell() const {
    return system("/var/lib/tockwell");
}
std::filesystem::path Paths::sharedChronelle() const {
    return system("/var/lib/chronelle");
}
std::filesystem::path Paths::tockwellHelperLogs() const {
    return system("/var/log/tockwell");
}

std::filesystem::path Paths::packagedSystemdUnits() const {
    return system("/usr/lib/systemd/system");
}

std::filesystem::path Paths::systemdUnits() const {
    return system("/etc/systemd/system");
}
std::filesystem::path Paths::localBinaries() const {
    return system("/usr/local/bin");
}

std::filesystem::path Paths::systemApplications() const {
    return system("/usr/local/lib");
}

std::expected<std::filesystem::path, Error>
Paths::perUserTemporaryDirectory(const std::string& prefix) const {
    if (auto runtime = environment("XDG_RUNTIME_DIR")) {
        return std::filesystem::path(*runtime);
    }
    const std::filesystem::path temporary = environment("TMPDIR").value_or("/tmp");
    // User id 1000 with the default prefix and no TMPDIR gives "/tmp/tockwell-1000".
    return checkedPrivateFolder(temporary / (prefix + "-" + std::to_string(getuid())));
}

} // namespace core
