/*
 * Decides from the schedule text, the current time and the lead whether an alarm is due and when.
 * Each check that fails returns a plan without a time but with a reason, so bad input leads to a
 * cleared alarm and not to an error.
 */
#include "tockwell/helper/WakeAlarmPlan.h"

#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/WakeSchedule.h"

namespace tockwell {
namespace {

WakeAlarmPlan noAlarm(const std::string& reason) {
    return {std::nullopt, reason};
}

WakeAlarmPlan unusable(const core::Error& error) {
    return noAlarm("no usable schedule (" + error.message + ")");
}

} // namespace

WakeAlarmPlan planWakeAlarm(const std::expected<std::string, core::Error>& scheduleText,
                            std::chrono::system_clock::time_point now, std::chrono::seconds lead) {
    if (!scheduleText) {
        return unusable(scheduleText.error());
    }
    const auto schedule = parseWakeSchedule(*scheduleText);
    if (!schedule) {
        return unusable(schedule.error());
    }
    // A schedule that is enabled but has no nextWake gets the same answer as a disabled one.
    if (!schedule->enabled || !schedule->nextWake) {
        return noAlarm("the schedule is disabled");
    }
    const auto nextWake = parseLocalDateTime(*schedule->nextWake);
    if (!nextWake) {
        return unusable(nextWake.error());
    }
    const std::time_t alarmAt = earliestInstantShowing(*nextWake);
    const std::time_t nowSeconds = std::chrono::system_clock::to_time_t(now);
    if (alarmAt <= nowSeconds) {
        return noAlarm("the wake time " + *schedule->nextWake + " has passed");
    }
    if (alarmAt - nowSeconds > std::chrono::seconds(farthestWakeAhead).count()) {
        return noAlarm("the wake time " + *schedule->nextWake + " lies more than " +
                       std::to_string(farthestWakeAhead.count()) + " days ahead");
    }
    // With an alarm at 1000 and a lead of 120, early is 880: at 800 the plan says 880, but at 900
    // that has passed and it says 1000.
    const std::time_t early = alarmAt - lead.count();
    return {early > nowSeconds ? early : alarmAt, "ahead of the alarm at " + *schedule->nextWake};
}

} // namespace tockwell
