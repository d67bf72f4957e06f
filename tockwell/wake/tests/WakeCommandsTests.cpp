/*
 * Runs the schedule-writing commands and the installed check against a real folder tree under a
 * temporary root. The tests compare the written file byte for byte as well as the returned text,
 * because other programs read that file. Which generation's folder is used depends on the marker
 * files that installCurrent and installLegacy create. Tests about time assign the fixture's now
 * before building the commands; its zone is Berlin, so the UTC instants are one hour behind the
 * local clock in winter and two in summer.
 */
#include "tockwell/wake/tests/ScheduleSamples.h"
#include "tockwell/wake/tests/WakeCommandsFixture.h"

namespace tockwell {
namespace {

namespace fs = std::filesystem;

using testing::christmasSchedule;
using testing::disabledSchedule;
using testing::utc;
using testing::WakeCommandsTest;

// With neither generation installed the schedule goes to the current folder, which does not exist
// yet and is created on the way.
TEST_F(WakeCommandsTest, UpdateWritesTheCurrentScheduleEvenWithNothingInstalled) {
    const auto answer = commands().updateWakeSchedule("2026-12-24T07:30:00", "07:30", "Wake up");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, "Wake schedule updated: 2026-12-24T07:30:00");
    EXPECT_EQ(read("var/lib/tockwell/schedule.json"), christmasSchedule);
    // Others may read it; the shared folder's sticky bit keeps them from replacing it.
    EXPECT_EQ(mode(system("var/lib/tockwell/schedule.json")), 0644u);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(system("var/lib/tockwell")), fs::directory_iterator()),
        1)
        << "no temporary file is left behind";
}

TEST_F(WakeCommandsTest, UpdateWithoutNextWakeDisablesAndReplacesTheWholeFile) {
    // The old text is 500 bytes longer than the sample, so leftovers would show if the new text
    // were written over it without cutting the file.
    write("var/lib/tockwell/schedule.json", std::string(500, ' ') + christmasSchedule);
    fs::permissions(system("var/lib/tockwell"), static_cast<fs::perms>(01777));
    // Update sets its fixed mode and ignores the old one, so 0666 must come out as 0644.
    fs::permissions(system("var/lib/tockwell/schedule.json"), static_cast<fs::perms>(0666));
    const auto answer = commands().updateWakeSchedule(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(*answer, "Wake schedule disabled");
    EXPECT_EQ(read("var/lib/tockwell/schedule.json"), disabledSchedule);
    EXPECT_EQ(mode(system("var/lib/tockwell/schedule.json")), 0644u);
    EXPECT_EQ(mode(system("var/lib/tockwell")), 01777u) << "the install's folder mode stays";
}

TEST_F(WakeCommandsTest, SchedulesGoToTheLegacyFolderOnlyWhenTheLegacyHelperAloneIsInstalled) {
    installLegacy();
    ASSERT_TRUE(commands().updateWakeSchedule("2026-12-24T07:30:00", "07:30", "Wake up"));
    EXPECT_EQ(read("var/lib/chronelle/schedule.json"), christmasSchedule);
    EXPECT_FALSE(fs::exists(system("var/lib/tockwell")));

    // With both generations present the current one wins. The legacy file still holds the first
    // schedule, which shows that the second update did not go there.
    installCurrent();
    ASSERT_TRUE(commands().updateWakeSchedule(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(read("var/lib/chronelle/schedule.json"), christmasSchedule);
    EXPECT_TRUE(fs::exists(system("var/lib/tockwell/schedule.json")));
}

TEST_F(WakeCommandsTest, UpdateReportsEachFailureWithItsPrefix) {
    // A plain file where the data folder belongs makes creating the folder fail.
    touch("var/lib/tockwell");
    const auto noFolder = commands().updateWakeSchedule("2026-12-24T07:30:00", "07:30", "x");
    ASSERT_FALSE(noFolder);
    EXPECT_TRUE(noFolder.error().starts_with("Cannot create directory: ")) << noFolder.error();

    fs::remove(system("var/lib/tockwell"));
    // Now the data folder is fine, but a folder stands at the schedule's own path, so only the
    // write can fail.
    fs::create_directories(system("var/lib/tockwell/schedule.json"));
    const auto noFile = commands().updateWakeSchedule("2026-12-24T07:30:00", "07:30", "x");
    ASSERT_FALSE(noFile);
    EXPECT_TRUE(noFile.error().starts_with("Cannot write schedule: ")) << noFile.error();

    fs::remove(system("var/lib/tockwell/schedule.json"));
    write("var/lib/tockwell/schedule.json", christmasSchedule);
    // The byte FF does not occur in UTF-8, so serializing fails before any write and the schedule
    // stored just above must survive.
    const auto badText = commands().updateWakeSchedule("2026-12-24T07:30:00", "07:30", "\xFF");
    ASSERT_FALSE(badText);
    EXPECT_TRUE(badText.error().starts_with("JSON error: ")) << badText.error();
    EXPECT_EQ(read("var/lib/tockwell/schedule.json"), christmasSchedule);
}

TEST_F(WakeCommandsTest, ScheduleWakeTakesTheNextOccurrenceOfTheTime) {
    struct Case {
        std::chrono::system_clock::time_point now;
        std::uint8_t hour;
        std::uint8_t minute;
        const char* nextWake;
        const char* alarmTime;
    };
    // In the fifth case it is 23:30 local time on 31 December, so 00:00 has passed and the wake
    // moves into the next year. In the sixth it is 08:00 on 27 March, so 07:00 moves to the next
    // day, 22 hours on rather than 23. In the last it is 01:00, and 03:30 still exists that day
    // because the clock jumps from 02:00 to 03:00.
    const Case cases[] = {
        {utc(2026, 12, 24, 5, 0), 7, 5, "2026-12-24T07:05:00", "07:05"},     // 06:00 local
        {utc(2026, 12, 24, 6, 4, 59), 7, 5, "2026-12-24T07:05:00", "07:05"}, // 07:04:59
        {utc(2026, 12, 24, 6, 5), 7, 5, "2026-12-25T07:05:00", "07:05"},     // 07:05:00
        {utc(2026, 12, 24, 6, 5, 1), 7, 5, "2026-12-25T07:05:00", "07:05"},
        {utc(2026, 12, 31, 22, 30), 0, 0, "2027-01-01T00:00:00", "00:00"},
        // Tomorrow is a calendar day: 07:00 after the clocks went forward, not 24 hours on.
        {utc(2027, 3, 27, 7, 0), 7, 0, "2027-03-28T07:00:00", "07:00"},
        {utc(2027, 10, 30, 23, 0), 7, 0, "2027-10-31T07:00:00", "07:00"}, // 01:00 summer time
        {utc(2027, 3, 28, 0, 0), 3, 30, "2027-03-28T03:30:00", "03:30"},  // just before the gap
    };
    for (const Case& item : cases) {
        now = item.now;
        const auto answer = commands().scheduleWake(item.hour, item.minute);
        ASSERT_TRUE(answer) << answer.error();
        EXPECT_EQ(*answer, std::string("Wake scheduled for ") + item.nextWake);
        EXPECT_EQ(read("var/lib/tockwell/schedule.json"),
                  std::string("{\n  \"nextWake\": \"") + item.nextWake +
                      "\",\n  \"enabled\": true,\n  \"alarmTime\": \"" + item.alarmTime +
                      "\",\n  \"label\": null\n}");
    }
}

TEST_F(WakeCommandsTest, ScheduleWakeRejectsTimesOutOfRangeOrMadeAmbiguousByDaylightSaving) {
    struct Case {
        std::chrono::system_clock::time_point now;
        std::uint8_t hour;
        std::uint8_t minute;
        const char* error;
    };
    // 255 is the largest value the parameter can hold and must appear in the message as a number,
    // not as a character. The last two cases start at 20:00 local time, so 02:30 falls on the next
    // day, which is the day of the clock change: first into the gap, then into the repeated hour.
    const Case cases[] = {
        {utc(2026, 12, 24, 5, 0), 24, 0, "Invalid hour: 24 (0 to 23 expected)"},
        {utc(2026, 12, 24, 5, 0), 255, 0, "Invalid hour: 255 (0 to 23 expected)"},
        {utc(2026, 12, 24, 5, 0), 7, 60, "Invalid minute: 60 (0 to 59 expected)"},
        {utc(2027, 3, 27, 19, 0), 2, 30,
         "Wake time 2027-03-28T02:30:00 does not exist in the local time zone (daylight-saving "
         "change)"},
        {utc(2027, 10, 30, 18, 0), 2, 30,
         "Wake time 2027-10-31T02:30:00 occurs twice in the local time zone (daylight-saving "
         "change)"},
    };
    for (const Case& item : cases) {
        now = item.now;
        const auto answer = commands().scheduleWake(item.hour, item.minute);
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error(), item.error);
    }
    // All five refusals came before the write, so no file was ever created.
    EXPECT_FALSE(fs::exists(system("var/lib/tockwell/schedule.json")));
}

TEST_F(WakeCommandsTest, ScheduleWakeKeepsTheFilesPermissionsButOthersWritingAndReportsErrors) {
    write("var/lib/tockwell/schedule.json", "{}");
    // 0662 loses the write bits of group and others and becomes 0640. The result is not 0644, so
    // the old mode was kept rather than replaced by the default.
    fs::permissions(system("var/lib/tockwell/schedule.json"), fs::perms(0662));
    ASSERT_TRUE(commands().scheduleWake(7, 5));
    EXPECT_EQ(mode(system("var/lib/tockwell/schedule.json")), 0640u);

    fs::remove(system("var/lib/tockwell/schedule.json"));
    // A folder at the file's path cannot be replaced by the new file, which forces the write
    // error.
    fs::create_directories(system("var/lib/tockwell/schedule.json"));
    const auto answer = commands().scheduleWake(7, 5);
    ASSERT_FALSE(answer);
    EXPECT_TRUE(answer.error().starts_with("Write error: ")) << answer.error();
}

TEST_F(WakeCommandsTest, InstalledWhenBothFilesOfAGenerationExist) {
    EXPECT_FALSE(commands().isWakeHelperInstalled());
    touch("usr/local/bin/TockwellWakeHelper");
    EXPECT_FALSE(commands().isWakeHelperInstalled());
    // The current program and the legacy service file do not add up to an installation; both must
    // belong to the same generation.
    touch("etc/systemd/system/local.chronelle.wake-helper.service");
    EXPECT_FALSE(commands().isWakeHelperInstalled());
    // A folder in place of the service file is enough, since only the existence of the path is
    // tested.
    fs::create_directories(system("etc/systemd/system/local.tockwell.wake-helper.service"));
    EXPECT_TRUE(commands().isWakeHelperInstalled()) << "any file type counts";
}

TEST_F(WakeCommandsTest, LegacyAloneCountsAsInstalled) {
    installLegacy();
    EXPECT_TRUE(commands().isWakeHelperInstalled());
}

} // namespace
} // namespace tockwell
