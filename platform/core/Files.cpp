/*
 * Reads whole files up to a size limit and replaces files in one step. A write goes to a locked
 * temporary file beside the target, which is flushed to disk and then renamed over it. Each write
 * first clears temporary files that earlier, interrupted writes left for the same target; age and
 * lock tell those from writes still running.
 */
#include "platform/core/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

// mkstemp's six random characters after "<name>.".
constexpr std::string_view temporarySuffix = ".XXXXXX";
// A write holds its temporary file locked from a moment after creating it; younger files may
// still be waiting for that lock.
constexpr std::chrono::seconds staleAfter{5};

// Reads errno, so it must be called before any other call that could change it.
std::string describe(const std::filesystem::path& path, const std::string& what) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// For the target a.json, a.json.Ab3xY9 matches: 6 + 7 = 13 characters, the right start, and six
// letters or digits after the dot.
bool namedAsTemporaryOf(const std::string& candidate, const std::string& target) {
    if (candidate.size() != target.size() + temporarySuffix.size() ||
        !candidate.starts_with(target + ".")) {
        return false;
    }
    return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(target.size() + 1),
                       candidate.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool isStale(const std::filesystem::path& candidate) {
    struct stat status {};
    // lstat looks at a symbolic link itself, so links are skipped, as are files of other users.
    if (lstat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != geteuid()) {
        return false;
    }
    const auto modified = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    if (std::chrono::system_clock::now() - modified < staleAfter) {
        return false;
    }
    // The file may have been swapped since lstat: O_NOFOLLOW refuses a link, and O_NONBLOCK keeps
    // the open from hanging on a pipe.
    const int descriptor = open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // The lock is free only when no writer holds it; the kernel drops it when a process dies.
    // Closing the descriptor releases it again.
    const bool unlocked = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    close(descriptor);
    return unlocked;
}

} // namespace

std::expected<std::string, Error> readFile(const std::filesystem::path& path,
                                           std::size_t limitBytes) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return failure(describe(path, "cannot open"));
    }
    struct stat status {};
    // Checks the opened descriptor, not the path, so the answer holds for the very file that is
    // read.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return failure(path.string() + " is not a regular file");
    }
    std::string contents;
    char buffer[65536];
    while (true) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            // The message is built before close, which may change errno.
            const std::string message = describe(path, "cannot read");
            close(descriptor);
            return failure(message);
        }
        if (count == 0) {
            break;
        }
        // Tested before appending, so contents stay within the limit; a file of exactly limitBytes
        // passes.
        if (contents.size() + static_cast<std::size_t>(count) > limitBytes) {
            close(descriptor);
            return failure(path.string() + " is larger than " + std::to_string(limitBytes) +
                           " bytes");
        }
        contents.append(buffer, static_cast<std::size_t>(count));
    }
    close(descriptor);
    return contents;
}

std::expected<void, Error> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents,
                                               std::filesystem::perms permissions) {
    std::error_code ignored;
    if (path.has_parent_path()) {
        // A failure here needs no report of its own, because mkstemp then fails in the missing
        // folder.
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    removeStaleTemporaryFiles(path);
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string temporary = path.string() + std::string(temporarySuffix);
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return failure(describe(path, "cannot create a temporary file for"));
    }
    // Tells removeStaleTemporaryFiles in another process that this write is in progress.
    flock(descriptor, LOCK_EX);
    // Callers pass a finished message, so errno has been read before close and unlink can change
    // it.
    auto abandon = [&](const std::string& message) {
        close(descriptor);
        unlink(temporary.c_str());
        return failure(message);
    };
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t count =
            write(descriptor, contents.data() + written, contents.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return abandon(describe(path, "cannot write"));
        }
        // write may take only part of the data; the loop goes on from where it stopped.
        written += static_cast<std::size_t>(count);
    }
    // mkstemp creates the file for its owner alone, so the wanted permissions are set here.
    // Syncing before the rename keeps a crash from leaving the target's name on incomplete data.
    if (fchmod(descriptor, static_cast<mode_t>(permissions)) != 0 || fsync(descriptor) != 0) {
        return abandon(describe(path, "cannot finish"));
    }
    if (close(descriptor) != 0) {
        // abandon is not used here, since it would close the descriptor a second time.
        unlink(temporary.c_str());
        return failure(describe(path, "cannot close"));
    }
    // Readers see either the old file or the whole new one.
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = describe(path, "cannot replace");
        unlink(temporary.c_str());
        return failure(message);
    }
    return {};
}

void removeStaleTemporaryFiles(const std::filesystem::path& path) {
    // A bare file name has no parent path, and an empty path cannot be listed.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string target = path.filename().string();
    std::error_code error;
    // Advanced with an error code: the plain iterator throws when the folder changes.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path candidate = entry->path();
        // The name is compared first, so unrelated files are not opened or locked.
        if (namedAsTemporaryOf(candidate.filename().string(), target) && isStale(candidate)) {
            unlink(candidate.c_str());
        }
    }
}

} // namespace core
