// The real-time clock's wake alarm, set through its sysfs file (seconds since the epoch).
#pragma once

#include "platform/core/Error.h"

#include <ctime>
#include <expected>
#include <filesystem>

namespace tockwell {

class RtcWakeAlarm {
public:
    explicit RtcWakeAlarm(std::filesystem::path alarmFile);

    // Clears any pending alarm first: the clock refuses a new one while one is set.
    std::expected<void, core::Error> set(std::time_t wakeAt) const;
    std::expected<void, core::Error> clear() const;

private:
    std::expected<void, core::Error> writeValue(const std::string& value) const;

    std::filesystem::path alarmFile;
};

} // namespace tockwell
