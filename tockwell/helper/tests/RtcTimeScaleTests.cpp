/*
 * Checks how the time scale of the hardware clock is read from an adjtime file, and how an alarm
 * instant is shifted when that clock keeps local time.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/helper/RtcTimeScale.h"
#include "tockwell/wake/tests/LocalZone.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tockwell {
namespace {

TEST(RtcTimeScale, ReadsTheThirdLineOfAdjtime) {
    core::testing::TemporaryFolder folder;
    struct Case {
        const char* contents;
        RtcTimeScale scale;
    };
    // LOCAL counts on the third line alone, with either kind of line ending. A short or empty file
    // falls back to UTC, as does the missing one below.
    const Case cases[] = {
        {"0.000000 1767000000 0.000000\n1767000000\nLOCAL\n", RtcTimeScale::LocalTime},
        {"0.000000 1767000000 0.000000\r\n1767000000\r\nLOCAL\r\n", RtcTimeScale::LocalTime},
        {"0.000000 1767000000 0.000000\n1767000000\nUTC\n", RtcTimeScale::Utc},
        {"0.0 0 0.0\n0\n", RtcTimeScale::Utc},
        {"LOCAL\n", RtcTimeScale::Utc},
        {"", RtcTimeScale::Utc},
    };
    for (const Case& item : cases) {
        std::ofstream(folder / "adjtime") << item.contents;
        EXPECT_EQ(readRtcTimeScale(folder / "adjtime"), item.scale) << item.contents;
    }
    EXPECT_EQ(readRtcTimeScale(folder / "missing"), RtcTimeScale::Utc);
}

TEST(RtcTimeScale, ShiftsByTheOffsetInForceAtTheInstant) {
    const testing::LocalZone berlin("Europe/Berlin");
    const std::time_t winter = testing::utcSeconds(2026, 12, 24, 6, 28, 0);
    const std::time_t summer = testing::utcSeconds(2027, 7, 1, 5, 28, 0);
    // In UTC the value stays as it is. Berlin is one hour ahead in December (3600) and two in July
    // (7200), so the shift has to follow the alarm's own date and not today's.
    EXPECT_EQ(rtcAlarmValue(winter, RtcTimeScale::Utc), winter);
    EXPECT_EQ(rtcAlarmValue(winter, RtcTimeScale::LocalTime), winter + 3600);
    EXPECT_EQ(rtcAlarmValue(summer, RtcTimeScale::LocalTime), summer + 7200);
}

} // namespace
} // namespace tockwell
