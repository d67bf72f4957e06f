/*
 * Writes log lines one at a time, opening the file afresh on each call. The opened descriptor is
 * checked before use, an oversized file is emptied, and then the local time and the cleaned
 * message go out in a single write. Failures come back as errors for the caller to handle.
 */
#include "tockwell/helper/HelperLog.h"

#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/TextLines.h"
#include "tockwell/wake/UniqueDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tockwell {
namespace {

// The log only ever needs its tail; past this size it starts over.
constexpr off_t logSizeLimitBytes = 1024 * 1024;

// Without the unsigned cast, bytes from 0x80 up would be negative where char is signed, and the
// letters they encode would turn into spaces.
std::string oneLine(std::string_view message) {
    std::string line = withInvalidUtf8Replaced(message);
    for (char& character : line) {
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) {
            character = ' ';
        }
    }
    return line;
}

} // namespace

HelperLog::HelperLog(std::filesystem::path logFile) : file(std::move(logFile)) {}

std::expected<void, core::Error> HelperLog::append(std::chrono::system_clock::time_point when,
                                                   std::string_view message) const {
    // O_NOFOLLOW makes a symbolic link fail to open, and O_NONBLOCK keeps a FIFO without a reader
    // from hanging the helper here.
    const UniqueDescriptor log(open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
    if (!log.isOpen()) {
        return core::failure("cannot open " + file.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    // A link count above one means the same file also has another name somewhere, so writing could
    // alter a file that belongs elsewhere.
    if (fstat(log.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        return core::failure(file.string() + " is not a plain file of its own; not writing");
    }
    // The size is tested before the new line is added, so the file can pass the limit by one line.
    // After the cut, O_APPEND puts the next write at offset 0.
    if (status.st_size > logSizeLimitBytes && ftruncate(log.get(), 0) != 0) {
        return core::failure("cannot shorten " + file.string() + ": " + std::strerror(errno));
    }
    const std::string line =
        formatLocalDateTime(localDateTimeAt(when)) + " " + oneLine(message) + "\n";
    if (write(log.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return core::failure("cannot write " + file.string() + ": " + std::strerror(errno));
    }
    return {};
}

} // namespace tockwell
