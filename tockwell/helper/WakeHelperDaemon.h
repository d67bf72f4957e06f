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

class WakeHelperDaemon {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    WakeHelperDaemon(HelperOptions options, Clock clock);

    // Reads the schedule and sets or clears the alarm when the plan differs from the one
    // last applied; a failed write is tried again on the next refresh.
    void refresh();
    // Writes a line to the log unless it repeats the previous one.
    void report(const std::string& message);

private:
    struct AppliedAlarm {
        WakeAlarmPlan plan;
        RtcTimeScale scale = RtcTimeScale::Utc;

        bool operator==(const AppliedAlarm&) const = default;
    };

    static std::string describe(const AppliedAlarm& state);

    HelperOptions options;
    Clock clock;
    RtcWakeAlarm alarm;
    core::LogFile log;
    std::optional<AppliedAlarm> applied;
    std::string lastReport;
};

} // namespace tockwell
