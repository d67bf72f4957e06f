// A log file of time-stamped lines, appended; once it passes 1 MiB it becomes "<name>.1"
// (replacing the one before) and a fresh file is started, so the latest history stays. It
// writes only to a plain file of its own name: links planted in its place are refused.
#pragma once

#include "platform/core/Error.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <string_view>

namespace core {

inline constexpr std::size_t logFileLimitBytes = 1024 * 1024;

class LogFile {
public:
    explicit LogFile(std::filesystem::path file);

    // "YYYY-MM-DDTHH:MM:SS message" in local time. Control characters in the message become
    // spaces and text that is not UTF-8 is replaced, so one call is always one line.
    std::expected<void, Error> append(std::chrono::system_clock::time_point when,
                                      std::string_view message) const;

    const std::filesystem::path& path() const { return file; }

private:
    std::filesystem::path file;
};

} // namespace core
