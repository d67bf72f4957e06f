#include "platform/core/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

std::string describe(const std::filesystem::path& path, const std::string& what) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

std::expected<std::string, Error> readFile(const std::filesystem::path& path,
                                           std::size_t limitBytes) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return failure(describe(path, "cannot open"));
    }
    struct stat status {};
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
            const std::string message = describe(path, "cannot read");
            close(descriptor);
            return failure(message);
        }
        if (count == 0) {
            break;
        }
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
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return failure(describe(path, "cannot create a temporary file for"));
    }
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
        written += static_cast<std::size_t>(count);
    }
    if (fchmod(descriptor, static_cast<mode_t>(permissions)) != 0 || fsync(descriptor) != 0) {
        return abandon(describe(path, "cannot finish"));
    }
    if (close(descriptor) != 0) {
        unlink(temporary.c_str());
        return failure(describe(path, "cannot close"));
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string message = describe(path, "cannot replace");
        unlink(temporary.c_str());
        return failure(message);
    }
    return {};
}

} // namespace core
