/*
 * Checks the pure decision from a schedule's text, the current time and a lead to a wake instant
 * and a reason. The clock is an argument, so the results do not depend on when the tests run.
 * Unusable input gives no instant and a reason, never an exception, and the reason's wording is
 * checked because it ends up in the helper's log.
 */
#include "tockwell/helper/WakeAlarmPlan.h"
#include "tockwell/wake/tests/LocalZone.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

using namespace std::chrono_literals;
using testing::LocalZone;
using testing::utc;
using testing::utcSeconds;

// Builds a complete, enabled schedule in which only the wake time varies; the text is inserted
// unescaped, so it must not contain quotes.
std::string enabledFor(const std::string& nextWake) {
    return R"({"nextWake":")" + nextWake + R"(","enabled":true,"alarmTime":"07:30","label":"x"})";
}

TEST(WakeAlarmPlan, WakesAheadOfAnEnabledFutureAlarm) {
    const LocalZone berlin("Europe/Berlin");
    const auto now = utc(2026, 12, 24, 5, 0); // 06:00 local
    struct Case {
        std::string file;
        std::optional<std::time_t> wakeAt;
        std::string reason;
    };
    // The first case in numbers: 07:30 in Berlin is 06:30 UTC, and 120 seconds earlier is 06:28.
    // For 06:01 the lead would point to 05:59, before the current 06:00, so the alarm's own time
    // is used. A wake time equal to now already counts as passed. The limit of 366 days lets
    // 2027-12-24T05:30:00 through and stops 07:30 on the day after, which is 366 days and an hour
    // and a half away.
    const Case cases[] = {
        {enabledFor("2026-12-24T07:30:00"), utcSeconds(2026, 12, 24, 6, 28, 0),
         "ahead of the alarm at 2026-12-24T07:30:00"},
        // Closer than the lead: wake at the alarm itself.
        {enabledFor("2026-12-24T06:01:00"), utcSeconds(2026, 12, 24, 5, 1, 0),
         "ahead of the alarm at 2026-12-24T06:01:00"},
        // Summer time: the local offset of the alarm's day applies.
        {enabledFor("2027-07-01T07:30:00"), utcSeconds(2027, 7, 1, 5, 28, 0),
         "ahead of the alarm at 2027-07-01T07:30:00"},
        {enabledFor("2026-12-24T06:00:00"), std::nullopt,
         "the wake time 2026-12-24T06:00:00 has passed"},
        {enabledFor("2026-12-23T07:30:00"), std::nullopt,
         "the wake time 2026-12-23T07:30:00 has passed"},
        {R"({"nextWake":"2026-12-24T07:30:00","enabled":false})", std::nullopt,
         "the schedule is disabled"},
        {R"({"nextWake":null,"enabled":true})", std::nullopt, "the schedule is disabled"},
        // At most a year ahead: later times are refused before any clock arithmetic.
        {enabledFor("2027-12-24T05:30:00"), utcSeconds(2027, 12, 24, 4, 28, 0),
         "ahead of the alarm at 2027-12-24T05:30:00"},
        {enabledFor("2027-12-25T07:30:00"), std::nullopt,
         "the wake time 2027-12-25T07:30:00 lies more than 366 days ahead"},
        {enabledFor("2263-01-01T00:00:00"), std::nullopt,
         "the wake time 2263-01-01T00:00:00 lies more than 366 days ahead"},
        {enabledFor("9999-12-31T23:59:59"), std::nullopt,
         "the wake time 9999-12-31T23:59:59 lies more than 366 days ahead"},
        {enabledFor("0000-01-01T00:00:00"), std::nullopt,
         "the wake time 0000-01-01T00:00:00 has passed"},
    };
    for (const Case& item : cases) {
        const WakeAlarmPlan plan = planWakeAlarm(item.file, now, 120s);
        EXPECT_EQ(plan.wakeAt, item.wakeAt) << item.file;
        EXPECT_EQ(plan.reason, item.reason) << item.file;
    }
}

TEST(WakeAlarmPlan, SetsNoAlarmForAnUnusableSchedule) {
    const LocalZone berlin("Europe/Berlin");
    // A failed read is passed in like any other input, so it takes the same way as bad contents:
    // no JSON, no enabled field, a wrong date format, a day that does not exist, and a number
    // where text belongs.
    const std::expected<std::string, core::Error> cases[] = {
        core::failure("cannot open schedule.json: No such file or directory"),
        std::string("garbage"),
        std::string(R"({"nextWake":"2026-12-24T07:30:00"})"),
        enabledFor("2026-12-24 07:30"),
        enabledFor("2026-02-30T07:30:00"),
        std::string(R"({"nextWake":1798000000,"enabled":true})"),
    };
    for (const auto& file : cases) {
        // The current time lies before the dates in the cases, so none can be turned down merely
        // for having passed.
        const WakeAlarmPlan plan = planWakeAlarm(file, utc(2026, 1, 1, 0, 0), 120s);
        EXPECT_EQ(plan.wakeAt, std::nullopt);
        // Only the beginning is fixed; the detail in the parentheses differs from case to case.
        EXPECT_TRUE(plan.reason.starts_with("no usable schedule (")) << plan.reason;
    }
}

} // namespace
} // namespace tockwell
