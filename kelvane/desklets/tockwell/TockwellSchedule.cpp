#include "kelvane/desklets/tockwell/TockwellSchedule.h"

#include "kelvane/scene/drawing/ClockText.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/TextLines.h"
#include "tockwell/wake/UntrustedFile.h"
#include "tockwell/wake/WakeGeneration.h"
#include "tockwell/wake/WakeSchedule.h"

#include <glib.h>

namespace kelvane {
namespace {

constexpr std::size_t scheduleLimitBytes = 65536;
// Any user may have written the file: what it says is shown cut to a card's line.
constexpr std::size_t labelLimitCharacters = 64;
constexpr std::size_t alarmTimeLimitCharacters = 16;

std::string unavailableText() {
    return kelvaneText("Kein Alarmstatus von Tockwell verfügbar",
                       "Tockwell alarm status unavailable");
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// Line breaks, other control characters and the marks that reorder text would let a file
// rearrange what the card shows.
bool shownInALine(gunichar character) {
    return g_unichar_type(character) != G_UNICODE_CONTROL && character != 0x2028 &&
           character != 0x2029 && !(character >= 0x202A && character <= 0x202E) &&
           !(character >= 0x2066 && character <= 0x2069);
}

// Valid UTF-8 without control characters, at most limitCharacters long.
std::string cardText(const std::string& text, std::size_t limitCharacters) {
    const std::string valid = tockwell::withInvalidUtf8Replaced(text);
    std::string shown;
    std::size_t count = 0;
    for (const char* next = valid.c_str(); *next != '\0' && count < limitCharacters;
         next = g_utf8_next_char(next)) {
        if (const gunichar character = g_utf8_get_char(next); shownInALine(character)) {
            const char* end = g_utf8_next_char(next);
            shown.append(next, static_cast<std::size_t>(end - next));
            ++count;
        }
    }
    return shown;
}

ClockLanguage clockLanguage() {
    return KelvaneLanguage::english() ? ClockLanguage::english : ClockLanguage::german;
}

// The wake as whole seconds; none when it does not parse or names no instant (a clock
// change's gap).
std::optional<std::time_t> wakeInstant(const std::string& text) {
    const auto local = tockwell::parseLocalDateTime(text);
    if (!local) {
        return std::nullopt;
    }
    const auto instants = tockwell::instantsShowing(*local);
    if (instants.empty()) {
        return std::nullopt;
    }
    return instants.front();
}

// The clock's nanoseconds reach from 1677 to 2262 only; later wakes are no alarm to show.
std::optional<std::chrono::system_clock::time_point> clockInstant(std::time_t seconds) {
    using Clock = std::chrono::system_clock;
    const auto latest = std::chrono::duration_cast<std::chrono::seconds>(
        Clock::time_point::max().time_since_epoch());
    if (seconds > latest.count() - 1) {
        return std::nullopt;
    }
    return Clock::time_point(std::chrono::seconds(seconds));
}

} // namespace

std::optional<std::filesystem::path> tockwellScheduleURL(const core::Paths& paths) {
    for (const auto& generation :
         {tockwell::currentWakeGeneration(paths), tockwell::legacyWakeGeneration(paths)}) {
        if (generation.isInstalled()) {
            return generation.scheduleFile();
        }
    }
    return std::nullopt;
}

std::string tockwellAlarmText(const std::optional<std::filesystem::path>& scheduleFile,
                              std::chrono::system_clock::time_point now) {
    if (!scheduleFile) {
        return unavailableText();
    }
    // Others may plant a pipe, a device or a link there: none of them may stall the card.
    const auto contents = tockwell::readUntrustedFile(*scheduleFile, scheduleLimitBytes);
    if (!contents) {
        return unavailableText();
    }
    const auto schedule = tockwell::parseWakeSchedule(*contents);
    if (!schedule) {
        return unavailableText();
    }
    const auto wakeSeconds = schedule->nextWake ? wakeInstant(*schedule->nextWake) : std::nullopt;
    if (!schedule->enabled || !wakeSeconds ||
        *wakeSeconds <= std::chrono::system_clock::to_time_t(now)) {
        return kelvaneText("Kein nächster Tockwell-Alarm", "No upcoming Tockwell alarm");
    }
    const auto wake = clockInstant(*wakeSeconds);
    if (!wake) {
        return unavailableText();
    }
    const std::string time = schedule->alarmTime
                                 ? cardText(*schedule->alarmTime, alarmTimeLimitCharacters)
                                 : shortTimeText(*wake, clockLanguage());
    const std::string label =
        trimmed(cardText(trimmed(schedule->label.value_or("")), labelLimitCharacters));
    return shortWeekdayText(*wake, clockLanguage()) + ", " + time + " · " +
           (label.empty() ? "Tockwell" : label);
}

} // namespace kelvane
