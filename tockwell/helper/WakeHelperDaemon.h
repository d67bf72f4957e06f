// Keeps the RTC wake alarm in line with the schedule file and logs each change.
#pragma once

#include "platform/core/LogFile.h"
#include "tockwell/helper/HelperOptions.h"
#include "tockwell/helper/RtcTimeScale.h"
#include "tockwell/helper/RtcWakeAlarm.h"
#include "tockwell/helper/WakeAlarmPlan.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tockwell {

// A schedule rewritten in a loop must not fill the root's log: lines beyond this many a
// minute are counted and their number logged once the minute is over.
inline constexpr std::size_t wakeHelperLogLinesPerMinute = 10;

class WakeHelperDaemon {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    WakeHelperDaemon(HelperOptions options, Clock clock);

    // Reads the schedule and sets or clears the alarm when the plan differs from the one
    // last applied; a failed write is tried again on the next refresh.
    void refresh();
    // Writes a line to the log unless it repeats the previous one or the minute's lines are
    // used up.
    void report(const std::string& message);

private:
    struct AppliedAlarm {
        WakeAlarmPlan plan;
        RtcTimeScale scale = RtcTimeScale::Utc;

        bool operator==(const AppliedAlarm&) const = default;
    };

    static std::string describe(const AppliedAlarm& state);
    // Counts the line against the current minute; false when it is to be left out.
    bool withinLogBudget(std::chrono::system_clock::time_point now);
    void writeLine(std::chrono::system_clock::time_point now, const std::string& message);

    HelperOptions options;
    Clock clock;
    RtcWakeAlarm alarm;
    core::LogFile log;
    std::optional<AppliedAlarm> applied;
    std::string lastReport;
    std::chrono::system_clock::time_point budgetStart;
    std::size_t linesThisMinute = 0;
    std::size_t linesLeftOut = 0;
};

} // namespace tockwell
