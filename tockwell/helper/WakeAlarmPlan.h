// What the wake alarm should be for a schedule file's contents at a given instant.
#pragma once

#include "platform/core/Error.h"

#include <chrono>
#include <ctime>
#include <expected>
#include <optional>
#include <string>

namespace tockwell {

struct WakeAlarmPlan {
    std::optional<std::time_t> wakeAt; // none: no alarm should be pending
    std::string reason;                // for the log

    bool operator==(const WakeAlarmPlan&) const = default;
};

// Alarms repeat weekly; a wake time further ahead than this is not one the alarm clock
// wrote, and it could overflow the clock arithmetic of whoever handles it next.
inline constexpr std::chrono::days farthestWakeAhead{366};

// An alarm only while the schedule is enabled and its nextWake lies ahead, but no further
// than farthestWakeAhead: `lead` before it, or at nextWake itself when that moment has
// already come.
WakeAlarmPlan planWakeAlarm(const std::expected<std::string, core::Error>& scheduleText,
                            std::chrono::system_clock::time_point now, std::chrono::seconds lead);

} // namespace tockwell
