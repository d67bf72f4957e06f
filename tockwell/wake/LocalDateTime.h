// Local wall-clock date-times in the schedule file's form YYYY-MM-DDTHH:MM:SS, and their
// relation to instants in the process's local time zone (TZ).
#pragma once

#include "platform/core/Error.h"

#include <chrono>
#include <compare>
#include <ctime>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace tockwell {

struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1-12
    int day = 1;   // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

// Accepts exactly "YYYY-MM-DDTHH:MM:SS" naming a real calendar date and time of day.
std::expected<LocalDateTime, core::Error> parseLocalDateTime(std::string_view text);
std::string formatLocalDateTime(const LocalDateTime& dateTime);

LocalDateTime localDateTimeAt(std::chrono::system_clock::time_point instant);
// Whole seconds, any time_t: no conversion to the clock's nanoseconds, which end in 2262.
LocalDateTime localDateTimeAt(std::time_t instant);

// The same wall-clock time on the calendar day that lies `days` days later.
LocalDateTime addCalendarDays(const LocalDateTime& dateTime, int days);

// Every instant that shows this wall-clock time: none inside a daylight-saving gap, two in
// the hour that repeats when the clocks go back, otherwise one. Ascending.
std::vector<std::time_t> instantsShowing(const LocalDateTime& dateTime);

// The earliest instant showing this time; inside a daylight-saving gap, the instant it would
// be with the offset from before the gap (so 02:30 becomes 03:30 when 02:00 jumps to 03:00).
std::time_t earliestInstantShowing(const LocalDateTime& dateTime);

} // namespace tockwell
