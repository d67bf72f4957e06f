// The schedule file shared by the alarm clock, the alarm desklet and the wake helper: its
// record, its exact written form and its strict reader.
#pragma once

#include "platform/core/Error.h"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace tockwell {

// A real schedule is about a hundred bytes; anything past this is not one.
inline constexpr std::size_t wakeScheduleSizeLimitBytes = 64 * 1024;

struct WakeSchedule {
    std::optional<std::string> nextWake; // local YYYY-MM-DDTHH:MM:SS, no zone
    bool enabled = false;
    std::optional<std::string> alarmTime; // HH:MM
    std::optional<std::string> label;

    bool operator==(const WakeSchedule&) const = default;
};

// Members in the order nextWake, enabled, alarmTime, label; two-space indentation; no
// trailing newline. Fails for text that is not valid UTF-8.
std::expected<std::string, core::Error> serializeWakeSchedule(const WakeSchedule& schedule);

// One JSON object with a boolean "enabled"; the three texts may be text, null or absent;
// unknown members are ignored; white space around the object is allowed, nothing else.
std::expected<WakeSchedule, core::Error> parseWakeSchedule(std::string_view text);

} // namespace tockwell
