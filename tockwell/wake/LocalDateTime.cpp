/*
 * Converts between wall-clock text, calendar fields and instants in the process's time zone.
 * Parsing checks the fields by plain arithmetic, while everything that depends on the zone goes
 * through std::mktime and localtime_r by way of std::tm. Because a daylight-saving change can make
 * a wall-clock time occur twice or not at all, the search for instants converts each candidate
 * back and compares the fields.
 */
#include "tockwell/wake/LocalDateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace tockwell {
namespace {

bool isLeapYear(int year) {
    // Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be within 1 to 12, as it indexes the table.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// Reads a field of exactly `width` decimal digits.
bool readDigits(std::string_view text, std::size_t offset, std::size_t width, int& value) {
    const std::string_view field = text.substr(offset, width);
    // Checked before the conversion because std::from_chars would accept a minus sign and stop
    // quietly at the first other character, reading "1x" as 1.
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    std::from_chars(field.data(), field.data() + field.size(), value);
    return true;
}

// std::tm counts years from 1900 and months from 0. The daylight-saving flag is 0 for standard
// time, 1 for daylight-saving time, and negative to let std::mktime decide.
std::tm brokenDown(const LocalDateTime& dateTime, int daylightSaving) {
    std::tm fields{};
    fields.tm_year = dateTime.year - 1900;
    fields.tm_mon = dateTime.month - 1;
    fields.tm_mday = dateTime.day;
    fields.tm_hour = dateTime.hour;
    fields.tm_min = dateTime.minute;
    fields.tm_sec = dateTime.second;
    fields.tm_isdst = daylightSaving;
    return fields;
}

LocalDateTime fromBrokenDown(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

} // namespace

std::expected<LocalDateTime, core::Error> parseLocalDateTime(std::string_view text) {
    const auto malformed = [&] {
        // The quoted input is cut to 64 bytes to keep the message short.
        return core::failure("not a local date and time of the form YYYY-MM-DDTHH:MM:SS: \"" +
                             std::string(text.substr(0, 64)) + "\"");
    };
    // The length test comes first, so the fixed positions that follow are all within the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return malformed();
    }
    LocalDateTime dateTime;
    if (!readDigits(text, 0, 4, dateTime.year) || !readDigits(text, 5, 2, dateTime.month) ||
        !readDigits(text, 8, 2, dateTime.day) || !readDigits(text, 11, 2, dateTime.hour) ||
        !readDigits(text, 14, 2, dateTime.minute) || !readDigits(text, 17, 2, dateTime.second)) {
        return malformed();
    }
    // The month is checked before daysInMonth uses it. The digits carry no sign, so hour, minute
    // and second need only an upper bound; a leap second written as 60 is refused.
    if (dateTime.month < 1 || dateTime.month > 12 || dateTime.day < 1 ||
        dateTime.day > daysInMonth(dateTime.year, dateTime.month) || dateTime.hour > 23 ||
        dateTime.minute > 59 || dateTime.second > 59) {
        return malformed();
    }
    return dateTime;
}

std::string formatLocalDateTime(const LocalDateTime& dateTime) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d", dateTime.year,
                  dateTime.month, dateTime.day, dateTime.hour, dateTime.minute, dateTime.second);
    return text.data();
}

LocalDateTime localDateTimeAt(std::chrono::system_clock::time_point instant) {
    return localDateTimeAt(std::chrono::system_clock::to_time_t(instant));
}

LocalDateTime localDateTimeAt(std::time_t instant) {
    std::tm fields{};
    localtime_r(&instant, &fields);
    return fromBrokenDown(fields);
}

LocalDateTime addCalendarDays(const LocalDateTime& dateTime, int days) {
    // Noon of the day never falls into a daylight-saving change, so normalising it moves
    // only the date.
    LocalDateTime noon = dateTime;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    std::tm fields = brokenDown(noon, -1);
    // std::mktime normalises a day outside the month: 31 January plus 1 gives day 32, which
    // becomes 1 February. A negative count goes back in the same way.
    fields.tm_mday += days;
    std::mktime(&fields);
    // The time of day comes from the input, not from noon. The result may therefore name a time
    // that the clocks skip on that day; earliestInstantShowing resolves such a time.
    LocalDateTime result = dateTime;
    result.year = fields.tm_year + 1900;
    result.month = fields.tm_mon + 1;
    result.day = fields.tm_mday;
    return result;
}

std::vector<std::time_t> instantsShowing(const LocalDateTime& dateTime) {
    // Ask for the time as standard and as daylight-saving time; each reading that maps back
    // to the same wall-clock fields is a real instant.
    std::vector<std::time_t> instants;
    for (const int daylightSaving : {0, 1}) {
        std::tm fields = brokenDown(dateTime, daylightSaving);
        const std::time_t instant = std::mktime(&fields);
        std::tm check{};
        // std::mktime shifts a time that does not fit the flag instead of failing. For 02:30 in a
        // gap from 02:00 to 03:00, the instant reads back as another time and is dropped.
        if (instant == static_cast<std::time_t>(-1) || !localtime_r(&instant, &check) ||
            fromBrokenDown(check) != dateTime) {
            continue;
        }
        // Both readings may yield the same instant, which must be listed once.
        if (std::find(instants.begin(), instants.end(), instant) == instants.end()) {
            instants.push_back(instant);
        }
    }
    // The loop tries standard time first, but in a repeated hour the daylight-saving instant is
    // the earlier one.
    std::sort(instants.begin(), instants.end());
    return instants;
}

std::time_t earliestInstantShowing(const LocalDateTime& dateTime) {
    const std::vector<std::time_t> instants = instantsShowing(dateTime);
    if (!instants.empty()) {
        return instants.front();
    }
    // Reached when no instant shows the time. Flag 0 applies the standard offset, which is the one
    // in force before the clocks go forward.
    std::tm fields = brokenDown(dateTime, 0);
    return std::mktime(&fields);
}

} // namespace tockwell
