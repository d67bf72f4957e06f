#include "kelvane/desklets/tockwell/TockwellSchedule.h"

#include "kelvane/scene/drawing/ClockText.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/Files.h"
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/WakeGeneration.h"
#include "tockwell/wake/WakeSchedule.h"

namespace kelvane {
namespace {

constexpr std::size_t scheduleLimitBytes = 65536;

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

ClockLanguage clockLanguage() {
    return KelvaneLanguage::english() ? ClockLanguage::english : ClockLanguage::german;
}

// The wake as an instant; none when it does not parse or names no instant (a clock change's
// gap).
std::optional<std::chrono::system_clock::time_point> wakeInstant(const std::string& text) {
    const auto local = tockwell::parseLocalDateTime(text);
    if (!local) {
        return std::nullopt;
    }
    const auto instants = tockwell::instantsShowing(*local);
    if (instants.empty()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(instants.front());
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
    const auto contents = core::readFile(*scheduleFile, scheduleLimitBytes);
    if (!contents) {
        return unavailableText();
    }
    const auto schedule = tockwell::parseWakeSchedule(*contents);
    if (!schedule) {
        return unavailableText();
    }
    const auto wake = schedule->nextWake ? wakeInstant(*schedule->nextWake) : std::nullopt;
    if (!schedule->enabled || !wake || *wake <= now) {
        return kelvaneText("Kein nächster Tockwell-Alarm", "No upcoming Tockwell alarm");
    }
    const std::string time = schedule->alarmTime.value_or(shortTimeText(*wake, clockLanguage()));
    const std::string label = trimmed(schedule->label.value_or(""));
    return shortWeekdayText(*wake, clockLanguage()) + ", " + time + " · " +
           (label.empty() ? "Tockwell" : label);
}

} // namespace kelvane
