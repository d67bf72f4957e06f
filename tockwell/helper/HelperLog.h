// The helper's log in the shared data folder: one time-stamped line per event, appended by
// root to a file in a folder everyone may write, so links planted there are refused.
#pragma once

#include "platform/core/Error.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <string_view>

namespace tockwell {

class HelperLog {
public:
    explicit HelperLog(std::filesystem::path file);

    // Control characters in the message become spaces, so one call is always one line.
    std::expected<void, core::Error> append(std::chrono::system_clock::time_point when,
                                            std::string_view message) const;

private:
    std::filesystem::path file;
};

} // namespace tockwell
