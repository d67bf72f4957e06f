/*
 * Compares the alarm that the schedule calls for with the one last applied, and touches the clock
 * only when they differ. Messages pass through report, which drops repeats and applies the budget
 * per minute, and then reach both the program log and the helper's own file.
 */
#include "tockwell/helper/WakeHelperDaemon.h"

#include "platform/core/Log.h"
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/UntrustedFile.h"
#include "tockwell/wake/WakeSchedule.h"

namespace tockwell {

// alarm and log are built from the options member, since the parameter has been moved from by
// then. This relies on options being declared before them.
WakeHelperDaemon::WakeHelperDaemon(HelperOptions helperOptions, Clock wallClock)
    : options(std::move(helperOptions)), clock(std::move(wallClock)), alarm(options.rtcAlarm),
      log(options.logFile()) {}

void WakeHelperDaemon::refresh() {
    const auto now = clock();
    const WakeAlarmPlan plan = planWakeAlarm(
        readUntrustedFile(options.scheduleFile(), wakeScheduleSizeLimitBytes), now, options.lead);
    const AppliedAlarm wanted{plan, readRtcTimeScale(options.adjtime)};
    // applied is empty at first and after a failure, so the next refresh then always writes. The
    // time scale is compared too, so an edited adjtime file also sets the alarm again.
    if (applied == wanted) {
        return;
    }
    const auto result =
        plan.wakeAt ? alarm.set(rtcAlarmValue(*plan.wakeAt, wanted.scale)) : alarm.clear();
    if (!result) {
        report("Cannot set the wake alarm: " + result.error().message);
        applied.reset();
        return;
    }
    applied = wanted;
    report(describe(wanted));
}

std::string WakeHelperDaemon::describe(const AppliedAlarm& state) {
    const WakeAlarmPlan& plan = state.plan;
    if (!plan.wakeAt) {
        return "Wake alarm cleared: " + plan.reason;
    }
    const std::string clockNote =
        state.scale == RtcTimeScale::LocalTime ? "; the hardware clock keeps local time" : "";
    return "Wake alarm set for " + formatLocalDateTime(localDateTimeAt(*plan.wakeAt)) + " (" +
           std::to_string(rtcAlarmValue(*plan.wakeAt, state.scale)) + ") " + plan.reason +
           clockNote;
}

void WakeHelperDaemon::report(const std::string& message) {
    if (message == lastReport) {
        return;
    }
    // Remembered even when the budget then drops the line, so repeating it doesn't count as
    // another one left out.
    lastReport = message;
    const auto now = clock();
    if (withinLogBudget(now)) {
        writeLine(now, message);
    }
}

bool WakeHelperDaemon::withinLogBudget(std::chrono::system_clock::time_point now) {
    // A clock set back also starts a new minute; otherwise the budget could stay used up until the
    // old time came round again.
    if (now - budgetStart >= std::chrono::minutes(1) || now < budgetStart) {
        budgetStart = now;
        linesThisMinute = 0;
        if (linesLeftOut > 0) {
            // Goes straight to writeLine, so the summary doesn't use up one of the new minute's
            // lines.
            writeLine(now, std::to_string(linesLeftOut) + " more lines left out");
            linesLeftOut = 0;
        }
    }
    if (linesThisMinute == wakeHelperLogLinesPerMinute) {
        ++linesLeftOut;
        return false;
    }
    ++linesThisMinute;
    return true;
}

void WakeHelperDaemon::writeLine(std::chrono::system_clock::time_point now,
                                 const std::string& message) {
    core::logInfo(message);
    if (auto written = log.append(now, message); !written) {
        core::logError(written.error().message);
    }
}

} // namespace tockwell
