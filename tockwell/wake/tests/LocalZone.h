// Runs a test in a chosen local time zone and builds instants from UTC fields.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tockwell::testing {

// Changes the TZ variable of the whole process for as long as the object lives, then puts the old
// state back. Objects must therefore end in the reverse order of their creation, and copies are
// deleted because each would restore again.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            // The text is copied because setenv may invalidate the pointer that getenv returned.
            saved = previous;
        }
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ value.
        tzset();
    }
    ~LocalZone() {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> saved;
};

// std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11. timegm
// reads the fields as UTC, whatever zone a LocalZone has set.
inline std::time_t utcSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}

inline std::chrono::system_clock::time_point utc(int year, int month, int day, int hour, int minute,
                                                 int second = 0) {
    return std::chrono::system_clock::from_time_t(
        utcSeconds(year, month, day, hour, minute, second));
}

} // namespace tockwell::testing
