/*
 * Checks parsing, formatting and calendar arithmetic on local times, and the mapping between
 * wall-clock times and instants. Tests that depend on a zone hold a LocalZone for their whole
 * body, since the conversions follow the process's time zone. Expected instants are built from UTC
 * fields, so they do not rest on the conversions under test. The Berlin dates sit on the 2027
 * clock changes, 28 March and 31 October.
 */
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/tests/LocalZone.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

using testing::LocalZone;
using testing::utc;
using testing::utcSeconds;

TEST(LocalDateTime, ParsesOnlyTheExactFormAndRealDates) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 29 February is valid in 2028, a leap year, and not in 2027. "+026" has the right length, but
    // a sign stands where a digit must be, which a lenient number parser would let through.
    const Case cases[] = {
        {"2026-12-24T07:30:00", true},   {"2028-02-29T00:00:00", true},
        {"2027-02-29T07:30:00", false},  {"2026-04-31T07:30:00", false},
        {"2026-12-24T24:00:00", false},  {"2026-12-24T07:60:00", false},
        {"2026-12-24T07:30:60", false},  {"2026-13-01T07:30:00", false},
        {"2026-00-10T07:30:00", false},  {"2026-12-00T07:30:00", false},
        {"2026-12-24 07:30:00", false},  {"2026-12-24T07:30", false},
        {"2026-12-24T07:30:00Z", false}, {"+026-12-24T07:30:00", false},
        {"2026-12-24T07:3a:00", false},  {"", false},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(parseLocalDateTime(item.text).has_value(), item.valid) << item.text;
    }
    const auto parsed = parseLocalDateTime("2026-12-24T07:30:05");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (LocalDateTime{2026, 12, 24, 7, 30, 5}));
    EXPECT_EQ(formatLocalDateTime(*parsed), "2026-12-24T07:30:05");
}

TEST(LocalDateTime, ConvertsInstantsToLocalWallClock) {
    const LocalZone berlin("Europe/Berlin");
    // Berlin is one hour ahead of UTC in winter, so 05:00 becomes 06:00. In summer it is two hours
    // ahead, so 22:30 on 1 July becomes 00:30 on 2 July and the date has to move too.
    EXPECT_EQ(localDateTimeAt(utc(2026, 12, 24, 5, 0)), (LocalDateTime{2026, 12, 24, 6, 0, 0}));
    EXPECT_EQ(localDateTimeAt(utc(2027, 7, 1, 22, 30)), (LocalDateTime{2027, 7, 2, 0, 30, 0}));
}

TEST(LocalDateTime, AddsCalendarDaysKeepingTheWallClockAcrossDaylightSaving) {
    const LocalZone berlin("Europe/Berlin");
    // Only 23 hours lie between these two times, because the clocks go forward in that night;
    // adding 24 hours would give 08:00.
    EXPECT_EQ(addCalendarDays({2027, 3, 27, 7, 0, 0}, 1), (LocalDateTime{2027, 3, 28, 7, 0, 0}));
    EXPECT_EQ(addCalendarDays({2026, 12, 31, 23, 59, 0}, 1),
              (LocalDateTime{2027, 1, 1, 23, 59, 0}));
    EXPECT_EQ(addCalendarDays({2028, 2, 28, 6, 0, 0}, 1), (LocalDateTime{2028, 2, 29, 6, 0, 0}));
}

TEST(LocalDateTime, FindsNoInstantInTheGapAndTwoInTheRepeatedHour) {
    const LocalZone berlin("Europe/Berlin");
    EXPECT_EQ(instantsShowing({2026, 12, 24, 7, 30, 0}),
              std::vector<std::time_t>{utcSeconds(2026, 12, 24, 6, 30, 0)});
    // The clock jumps from 02:00 to 03:00 at 01:00 UTC, so nothing shows 02:30, and 03:00 is the
    // first time after the gap.
    EXPECT_TRUE(instantsShowing({2027, 3, 28, 2, 30, 0}).empty());
    EXPECT_EQ(instantsShowing({2027, 3, 28, 3, 0, 0}),
              std::vector<std::time_t>{utcSeconds(2027, 3, 28, 1, 0, 0)});
    // 02:30 comes first in summer time, at 00:30 UTC, and again in winter time, at 01:30 UTC.
    // Comparing vectors also fixes the order, earlier instant first.
    EXPECT_EQ(instantsShowing({2027, 10, 31, 2, 30, 0}),
              (std::vector<std::time_t>{utcSeconds(2027, 10, 31, 0, 30, 0),
                                        utcSeconds(2027, 10, 31, 1, 30, 0)}));
}

TEST(LocalDateTime, EarliestInstantWakesEarlyInTheRepeatedHourAndAfterTheGap) {
    const LocalZone berlin("Europe/Berlin");
    EXPECT_EQ(earliestInstantShowing({2027, 10, 31, 2, 30, 0}), utcSeconds(2027, 10, 31, 0, 30, 0));
    // No instant shows 02:30 here. Counting it with the winter offset of one hour gives 01:30 UTC,
    // when the clock already shows 03:30.
    EXPECT_EQ(earliestInstantShowing({2027, 3, 28, 2, 30, 0}), utcSeconds(2027, 3, 28, 1, 30, 0));
    EXPECT_EQ(earliestInstantShowing({2027, 3, 28, 1, 30, 0}), utcSeconds(2027, 3, 28, 0, 30, 0));
}

TEST(LocalDateTime, ZoneWithoutDaylightSavingHasOneInstantForEveryTime) {
    const LocalZone universal("UTC");
    EXPECT_EQ(instantsShowing({2027, 3, 28, 2, 30, 0}),
              std::vector<std::time_t>{utcSeconds(2027, 3, 28, 2, 30, 0)});
    EXPECT_EQ(instantsShowing({2027, 10, 31, 2, 30, 0}).size(), 1u);
}

} // namespace
} // namespace tockwell
