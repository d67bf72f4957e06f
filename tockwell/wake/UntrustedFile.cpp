/*
 * Opens a file once and does every check and read through that one descriptor, which closes itself
 * on each return. The type and size are checked before the buffer is allocated, and the size again
 * after reading, because the file may change in between. Errors come back as text that names the
 * path.
 */
#include "tockwell/wake/UntrustedFile.h"

#include "tockwell/wake/UniqueDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tockwell {

std::expected<std::string, core::Error> readUntrustedFile(const std::filesystem::path& path,
                                                          std::size_t limitBytes) {
    // O_NONBLOCK keeps a planted FIFO from stalling the open; O_NOFOLLOW refuses links.
    const UniqueDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file.isOpen()) {
        return core::failure("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    // Asking the descriptor and not the path means the answer concerns the very file that is read,
    // even if the name is replaced meanwhile.
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return core::failure(path.string() + " is not a regular file");
    }
    if (static_cast<std::size_t>(status.st_size) > limitBytes) {
        return core::failure(path.string() + " is larger than " + std::to_string(limitBytes) +
                             " bytes");
    }
    // Read one byte past the limit so that a file growing meanwhile is still caught.
    std::string contents(limitBytes + 1, '\0');
    std::size_t total = 0;
    while (total < contents.size()) {
        const ssize_t count = read(file.get(), contents.data() + total, contents.size() - total);
        // A signal interrupted the read before any data arrived, so it is simply repeated.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return core::failure("cannot read " + path.string() + ": " + std::strerror(errno));
        }
        // End of file. A read may return fewer bytes than asked for, so only zero ends the loop
        // early.
        if (count == 0) {
            break;
        }
        total += static_cast<std::size_t>(count);
    }
    // With a limit of 100 the buffer holds 101 bytes, and a total of 101 proves the file too large
    // without reading the rest.
    if (total > limitBytes) {
        return core::failure(path.string() + " is larger than " + std::to_string(limitBytes) +
                             " bytes");
    }
    contents.resize(total);
    return contents;
}

} // namespace tockwell
