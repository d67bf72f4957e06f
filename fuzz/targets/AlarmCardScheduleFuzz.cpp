// The alarm card reading a schedule file that any local user may have written: it never
// crashes, and what the card shows is one of its three kinds of line, valid UTF-8, without
// control characters and of bounded length.
#include "fuzz/FuzzSupport.h"
#include "kelvane/desklets/tockwell/TockwellSchedule.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <cstdlib>
#include <glib.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool zoneSet = [] {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        kelvane::KelvaneLanguage::set(kelvane::Language::english);
        return true;
    }();
    (void)zoneSet;
    const auto schedule = fuzzing::scratchFolder() / "schedule.json";
    fuzzing::plantFile(schedule, fuzzing::text(data, size));
    // 24 December 2026, 05:00 UTC.
    const auto now = std::chrono::system_clock::from_time_t(1798088400);
    const std::string line = kelvane::tockwellAlarmText(schedule, now);

    fuzzing::check(g_utf8_validate(line.data(), static_cast<gssize>(line.size()), nullptr),
                   "the card's line is UTF-8");
    for (const char* next = line.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        fuzzing::check(g_unichar_type(g_utf8_get_char(next)) != G_UNICODE_CONTROL,
                       "the card's line has no control characters");
    }
    fuzzing::check(g_utf8_strlen(line.c_str(), -1) <= 100, "the card's line is short");
    const bool known = line == "Tockwell alarm status unavailable" ||
                       line == "No upcoming Tockwell alarm" ||
                       line.find(" · ") != std::string::npos;
    fuzzing::check(known, "the card's line is one of its kinds");
    return 0;
}
