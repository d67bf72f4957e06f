/*
 * Formats a moment in local time as clock, weekday and date texts in German or English. Each
 * public function breaks the moment down with localTime and picks a pattern by language; any value
 * other than german gets the English form. The names come from the tables below, so the process
 * locale does not affect them.
 */
#include "kelvane/scene/drawing/ClockText.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace kelvane {
namespace {

// Indexed by tm_wday, which counts from Sunday as 0, so the order must stay.
constexpr std::array<const char*, 7> englishWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> germanWeekdays{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                    "Donnerstag", "Freitag", "Samstag"};
// Indexed by tm_mon, where January is 0.
constexpr std::array<const char*, 12> englishMonths{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> germanMonths{"Januar",    "Februar", "März",     "April",
                                                   "Mai",       "Juni",    "Juli",     "August",
                                                   "September", "Oktober", "November", "Dezember"};

std::tm localTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // localtime_r fills the caller's own struct, so calls on other threads cannot overwrite the
    // result.
    localtime_r(&seconds, &local);
    return local;
}

template <typename... Values> std::string formatted(const char* pattern, Values... values) {
    // The longest date text is well under 96 bytes; anything longer would be cut off but still
    // terminated. The pattern's conversions must match the values in number and type.
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), pattern, values...);
    return text.data();
}

} // namespace

std::string shortTimeText(std::chrono::system_clock::time_point moment, ClockLanguage language) {
    const std::tm local = localTime(moment);
    if (language == ClockLanguage::german) {
        return formatted("%02d:%02d", local.tm_hour, local.tm_min);
    }
    // Hours 0 and 12 both show as 12: 00:05 becomes "12:05 AM" and 12:30 becomes "12:30 PM".
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return formatted("%d:%02d %s", hour, local.tm_min, local.tm_hour < 12 ? "AM" : "PM");
}

std::string timeWithSecondsText(std::chrono::system_clock::time_point moment,
                                ClockLanguage language) {
    const std::tm local = localTime(moment);
    if (language == ClockLanguage::german) {
        return formatted("%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    }
    // 15:04:09 becomes "3:04:09 PM".
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return formatted("%d:%02d:%02d %s", hour, local.tm_min, local.tm_sec,
                     local.tm_hour < 12 ? "AM" : "PM");
}

std::string shortWeekdayText(std::chrono::system_clock::time_point moment, ClockLanguage language) {
    const std::tm local = localTime(moment);
    if (language == ClockLanguage::german) {
        // The length counts bytes, which works because each German weekday begins with two ASCII
        // letters: "Mittwoch" becomes "Mi."
        return std::string(germanWeekdays[local.tm_wday], 2) + ".";
    }
    return std::string(englishWeekdays[local.tm_wday], 3);
}

std::string fullDateText(std::chrono::system_clock::time_point moment, ClockLanguage language) {
    const std::tm local = localTime(moment);
    // tm_year counts from 1900, so 125 means 2025.
    const int year = local.tm_year + 1900;
    if (language == ClockLanguage::german) {
        return formatted("%s, %d. %s %d", germanWeekdays[local.tm_wday], local.tm_mday,
                         germanMonths[local.tm_mon], year);
    }
    return formatted("%s, %s %d, %d", englishWeekdays[local.tm_wday], englishMonths[local.tm_mon],
                     local.tm_mday, year);
}

} // namespace kelvane
