/*
 * Appends one time-stamped line per call and opens the file afresh each time. The file is opened
 * and checked, moved aside and reopened if it has passed the limit, and then written. Nothing but
 * the path is kept between calls, so a log removed in the meantime is simply created again.
 */
#include "platform/core/LogFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

std::string oneLine(std::string_view message) {
    gchar* valid = g_utf8_make_valid(message.data(), static_cast<gssize>(message.size()));
    std::string line = valid;
    g_free(valid);
    for (char& character : line) {
        // Where char is signed, bytes above 0x7F are negative and would pass for control
        // characters without the cast, which would blank out accented letters. A message "a\nb"
        // becomes "a b".
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) {
            character = ' ';
        }
    }
    return line;
}

std::string localTimeText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    // Fills the caller's own struct, unlike localtime, whose shared buffer another thread could
    // overwrite.
    std::tm fields{};
    localtime_r(&seconds, &fields);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &fields);
    return text.data();
}

// Owns one open descriptor, or none when it holds -1, and closes it on each way out of append.
// Copying is disabled because two owners would close the same number twice.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor; }
    void reset(int value) {
        if (descriptor >= 0) {
            close(descriptor);
        }
        descriptor = value;
    }

private:
    int descriptor = -1;
};

// Opens the log for appending and gives its size; fails for anything but a plain file of its
// own.
std::expected<std::size_t, Error> openOwnFile(const std::filesystem::path& file, Descriptor& log) {
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps the
    // open from waiting if the path is a pipe without a reader.
    log.reset(open(file.c_str(),
                   O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644));
    if (log.get() < 0) {
        return failure("cannot open " + file.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the file written. A
    // link count other than 1 means that the same file also has another name, or none.
    if (fstat(log.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
        return failure(file.string() + " is not a plain file of its own; not writing");
    }
    return static_cast<std::size_t>(status.st_size);
}

} // namespace

LogFile::LogFile(std::filesystem::path logFile) : file(std::move(logFile)) {}

std::expected<void, Error> LogFile::append(std::chrono::system_clock::time_point when,
                                           std::string_view message) const {
    Descriptor log;
    auto size = openOwnFile(file, log);
    // Tested before the write, so a file can pass the limit by its last line and is moved aside on
    // the next call.
    if (size && *size > logFileLimitBytes) {
        const std::filesystem::path previous = file.string() + ".1";
        if (rename(file.c_str(), previous.c_str()) != 0) {
            return failure("cannot move " + file.string() + " aside: " + std::strerror(errno));
        }
        // The open descriptor still refers to the renamed file; opening again creates the fresh
        // one and closes the old.
        size = openOwnFile(file, log);
    }
    if (!size) {
        return std::unexpected(size.error());
    }
    // Text and newline go out in a single appending write, so that lines from several processes
    // are not interleaved piecewise.
    const std::string line = localTimeText(when) + " " + oneLine(message) + "\n";
    if (write(log.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return failure("cannot write " + file.string() + ": " + std::strerror(errno));
    }
    return {};
}

} // namespace core
