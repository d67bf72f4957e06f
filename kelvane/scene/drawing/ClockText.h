// The saver clock's two texts: the time in the short style and the date in the full style
// of English or German, in the local time zone.
#pragma once

#include <chrono>
#include <string>

namespace kelvane {

enum class ClockLanguage { german, english };

// English "7:05 PM", German "19:05".
std::string shortTimeText(std::chrono::system_clock::time_point moment, ClockLanguage language);
// English "7:05:09 PM", German "19:05:09".
std::string timeWithSecondsText(std::chrono::system_clock::time_point moment,
                                ClockLanguage language);
// English "Wed", German "Mi.".
std::string shortWeekdayText(std::chrono::system_clock::time_point moment, ClockLanguage language);
// English "Wednesday, December 30, 2026", German "Mittwoch, 30. Dezember 2026".
std::string fullDateText(std::chrono::system_clock::time_point moment, ClockLanguage language);

} // namespace kelvane
