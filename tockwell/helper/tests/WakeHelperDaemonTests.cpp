/*
 * Drives the daemon inside the test process: the tests write schedule.json, call refresh
 * themselves and read back the alarm file and helper.log. Time comes from a member of the fixture,
 * so an alarm can pass without waiting. A daemon remembers between refreshes what it last set and
 * logged; tests that keep one instance check how it treats changes and repeats, while those that
 * call refresh on a temporary check a fresh start.
 */
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/helper/WakeHelperDaemon.h"
#include "tockwell/wake/tests/LocalZone.h"
#include "tockwell/wake/tests/ScheduleSamples.h"

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using testing::christmasSchedule;
using testing::LocalZone;
using testing::utc;
using testing::utcSeconds;

class WakeHelperDaemonTest : public ::testing::Test {
protected:
    LocalZone berlin{"Europe/Berlin"};
    core::testing::TemporaryFolder root;
    fs::path data = root / "data";
    fs::path rtc = root / "wakealarm";
    // 06:00 in Berlin, which is why most expected log lines begin with that time.
    std::chrono::system_clock::time_point now = utc(2026, 12, 24, 5, 0);

    WakeHelperDaemonTest() {
        fs::create_directories(data);
        // The daemon does not create a missing alarm file but reports that it cannot open it, so
        // an empty one is provided.
        std::ofstream(rtc) << "";
    }
    // The clock reads the member through this, so changing now also reaches a daemon already
    // built. No lead is given here; the default shows in the results, where 07:30 leads to 07:28.
    // Schedule and log share one folder.
    WakeHelperDaemon daemon() {
        HelperOptions options;
        options.dataFolder = data;
        options.logFolder = data;
        options.rtcAlarm = rtc;
        options.adjtime = root / "adjtime";
        return WakeHelperDaemon(options, [this] { return now; });
    }
    void writeSchedule(const std::string& text) const {
        // ASSERT leaves only this method, not the calling test, but the failure is still recorded.
        ASSERT_TRUE(core::writeFileAtomically(data / "schedule.json", text));
    }
    std::string read(const fs::path& file) const {
        // The marker tells a missing file from an empty one.
        return core::readFile(file).value_or("<missing>");
    }
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        // A log that was never created gives no lines.
        std::ifstream log(data / "helper.log");
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(WakeHelperDaemonTest, SetsTheAlarmAheadOfTheScheduleAndClearsItWhenDisabled) {
    WakeHelperDaemon helper = daemon();
    writeSchedule(christmasSchedule);
    helper.refresh();
    const std::time_t expected = utcSeconds(2026, 12, 24, 6, 28, 0);
    EXPECT_EQ(read(rtc), std::to_string(expected) + "\n");

    writeSchedule(R"({"nextWake":null,"enabled":false,"alarmTime":null,"label":null})");
    helper.refresh();
    EXPECT_EQ(read(rtc), "0\n");

    // Compares the complete log, so a surplus line would fail as well. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{
                  "2026-12-24T06:00:00 Wake alarm set for 2026-12-24T07:28:00 (" +
                      std::to_string(expected) + ") ahead of the alarm at 2026-12-24T07:30:00",
                  "2026-12-24T06:00:00 Wake alarm cleared: the schedule is disabled"}));
}

TEST_F(WakeHelperDaemonTest, AWakeTimeCenturiesAheadIsLoggedAndClearsTheAlarm) {
    // Anyone may write the schedule; this one used to overflow the clock's nanoseconds.
    WakeHelperDaemon helper = daemon();
    // Sets a real alarm first, so the clear that follows has something to undo.
    writeSchedule(christmasSchedule);
    helper.refresh();
    writeSchedule(R"({"enabled":true,"nextWake":"2263-01-01T00:00:00"})");
    helper.refresh();
    EXPECT_EQ(read(rtc), "0\n");
    EXPECT_EQ(logLines().back(), "2026-12-24T06:00:00 Wake alarm cleared: the wake time "
                                 "2263-01-01T00:00:00 lies more than 366 days ahead");
}

TEST_F(WakeHelperDaemonTest, WritesOnlyChangesAndClearsOnceTheAlarmHasPassed) {
    WakeHelperDaemon helper = daemon();
    writeSchedule(christmasSchedule);
    helper.refresh();
    // Overwrites the value behind the daemon's back. The text survives the next refresh because
    // the daemon goes by what it remembers having set and does not write an unchanged alarm again.
    std::ofstream(rtc) << "untouched";
    helper.refresh();
    EXPECT_EQ(read(rtc), "untouched");
    EXPECT_EQ(logLines().size(), 1u);

    // 07:30 in Berlin, exactly the alarm's time, which already counts as passed.
    now = utc(2026, 12, 24, 6, 30);
    helper.refresh();
    EXPECT_EQ(read(rtc), "0\n");
    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_EQ(
        logLines()[1],
        "2026-12-24T07:30:00 Wake alarm cleared: the wake time 2026-12-24T07:30:00 has passed");
}

TEST_F(WakeHelperDaemonTest, ClearsFirstThenWritesTheNewAlarm) {
    fs::remove(rtc);
    // A regular file would keep just the last value; the pipe hands over both writes in order.
    ASSERT_EQ(mkfifo(rtc.c_str(), 0600), 0);
    std::string written;
    std::atomic<bool> done = false;
    std::thread reader([&] {
        while (std::count(written.begin(), written.end(), '\n') < 2) {
            // Opening waits for a writer, and the read ends when that writer closes. Reopening
            // until two lines are in works whether the helper opens the pipe once or twice.
            std::ifstream fifo(rtc);
            written.append(std::istreambuf_iterator<char>(fifo), std::istreambuf_iterator<char>());
            if (done) {
                break;
            }
        }
    });
    writeSchedule(christmasSchedule);
    daemon().refresh();
    // Releases the reader should the helper have written less than expected.
    done = true;
    // A non-blocking open for writing succeeds only while a reader has the pipe open or is waiting
    // to open it. Closing it again ends that reader's input, so the join cannot hang.
    if (const int release = open(rtc.c_str(), O_WRONLY | O_NONBLOCK); release >= 0) {
        close(release);
    }
    // The text is not locked, so it may be read here only once the thread has ended.
    reader.join();
    EXPECT_EQ(written, "0\n" + std::to_string(utcSeconds(2026, 12, 24, 6, 28, 0)) + "\n");
}

TEST_F(WakeHelperDaemonTest, SurvivesHostileScheduleFilesAndLogsEachOnce) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        const char* logged;
    };
    // Each case plants something bad as schedule.json and names a part of the reason to be logged.
    // The pipe has no writer, so a plain blocking open would hang the helper. The 65000 brackets
    // stay below the limit of 65536 bytes, so the nesting check is reached and not the size check.
    const Case cases[] = {
        {"garbage", [](const fs::path& file) { std::ofstream(file) << "\x01\xFFnot json{{"; },
         "malformed JSON"},
        {"directory", [](const fs::path& file) { fs::create_directories(file); },
         "is not a regular file"},
        {"one megabyte",
         [](const fs::path& file) {
             std::ofstream(file) << R"({"enabled":true,"pad":")" << std::string(1 << 20, 'x')
                                 << "\"}";
         },
         "is larger than 65536 bytes"},
        {"symbolic link",
         [this](const fs::path& file) {
             // The schedule behind the link is valid, so the link alone must cause the refusal.
             writeSchedule(christmasSchedule);
             fs::rename(file, root / "elsewhere.json");
             fs::create_symlink(root / "elsewhere.json", file);
         },
         "cannot open"},
        {"pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0666); }, "is not a regular file"},
        {"deep nesting",
         [](const fs::path& file) { std::ofstream(file) << std::string(65000, '['); },
         "JSON nested deeper than 64 levels"},
        {"nextWake with a line break",
         [](const fs::path& file) {
             // In a raw string the backslash and n stay two characters, which JSON decodes to a
             // line break. The check for a single log line shows that it cannot start a forged
             // one.
             std::ofstream(file) << R"({"enabled":true,"nextWake":"2026-12-24T07:30:00\nforged"})";
         },
         "not a local date and time"},
    };
    for (const Case& item : cases) {
        // Removes the previous case's log along with its schedule, so the line count starts at
        // zero.
        fs::remove_all(data);
        fs::create_directories(data);
        // An old alarm from before the start: a new daemon has to clear it although it did not set
        // it.
        std::ofstream(rtc) << "1798000000\n";
        WakeHelperDaemon helper = daemon();
        item.plant(data / "schedule.json");
        helper.refresh();
        // The same failure a second time must not add a second line.
        helper.refresh();
        EXPECT_EQ(read(rtc), "0\n") << item.name;
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u) << item.name;
        EXPECT_NE(lines[0].find("Wake alarm cleared: no usable schedule ("), std::string::npos)
            << lines[0];
        EXPECT_NE(lines[0].find(item.logged), std::string::npos) << lines[0];
    }
}

TEST_F(WakeHelperDaemonTest, RetriesAMissingAlarmDeviceWithoutRepeatingTheLog) {
    fs::remove(rtc);
    writeSchedule(christmasSchedule);
    WakeHelperDaemon helper = daemon();
    helper.refresh();
    // Fails just like the first attempt, which was logged already.
    helper.refresh();
    std::ofstream(rtc) << "";
    // The schedule has not changed, but the alarm was never set, so the daemon has to try again
    // now that the file exists.
    helper.refresh();
    EXPECT_EQ(read(rtc), std::to_string(utcSeconds(2026, 12, 24, 6, 28, 0)) + "\n");
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Cannot set the wake alarm: cannot open"), std::string::npos);
    EXPECT_NE(lines[1].find("Wake alarm set for 2026-12-24T07:28:00"), std::string::npos);
}

TEST_F(WakeHelperDaemonTest, NeverWritesThroughALinkPlantedAsTheLog) {
    const fs::path target = root / "precious";
    std::ofstream(target) << "keep";
    writeSchedule(christmasSchedule);

    fs::create_symlink(target, data / "helper.log");
    daemon().refresh();
    EXPECT_EQ(read(target), "keep");

    fs::remove(data / "helper.log");
    // A hard link looks like an ordinary file when opened, so refusing symbolic links would not be
    // enough to protect the target.
    fs::create_hard_link(target, data / "helper.log");
    daemon().refresh();
    EXPECT_EQ(read(target), "keep");
    // A log that cannot be used must not keep the alarm from being set.
    EXPECT_EQ(read(rtc), std::to_string(utcSeconds(2026, 12, 24, 6, 28, 0)) + "\n");
}

TEST_F(WakeHelperDaemonTest, MovesTheAlarmByTheLocalOffsetForAClockInLocalTime) {
    writeSchedule(christmasSchedule);
    WakeHelperDaemon helper = daemon();
    helper.refresh();
    // Only the clock's time scale changes, not the schedule, so the daemon has to read adjtime
    // again at each refresh to notice.
    std::ofstream(root / "adjtime") << "0.000000 1767000000 0.000000\n1767000000\nLOCAL\n";
    helper.refresh();
    // The UTC value 06:28 plus Berlin's winter hour. The log still names 07:28 as the wake time,
    // while the number in parentheses carries the shift.
    const std::time_t localValue = utcSeconds(2026, 12, 24, 7, 28, 0);
    EXPECT_EQ(read(rtc), std::to_string(localValue) + "\n");
    ASSERT_EQ(logLines().size(), 2u);
    EXPECT_EQ(logLines()[1], "2026-12-24T06:00:00 Wake alarm set for 2026-12-24T07:28:00 (" +
                                 std::to_string(localValue) +
                                 ") ahead of the alarm at 2026-12-24T07:30:00; the hardware clock "
                                 "keeps local time");
}

TEST_F(WakeHelperDaemonTest, KeepsTheHistoryWhenTheLogGrowsTooLarge) {
    // Two MiB and a newline, 2097153 bytes in all. The same size is expected of helper.log.1, so
    // the old log was kept whole and the new one starts with a single line.
    std::ofstream(data / "helper.log") << std::string(2 << 20, 'x') << "\n";
    writeSchedule(christmasSchedule);
    daemon().refresh();
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Wake alarm set for"), std::string::npos);
    EXPECT_EQ(fs::file_size(data / "helper.log.1"), (2u << 20) + 1);
}

TEST_F(WakeHelperDaemonTest, ASchedulerInALoopCannotFloodTheLog) {
    WakeHelperDaemon helper = daemon();
    // The clock stands still, so the 200 changes fall into one minute. The last one, number 199,
    // is odd and writes an unusable schedule, which is why the alarm ends up cleared.
    for (int change = 0; change < 200; ++change) {
        writeSchedule(change % 2 == 0 ? christmasSchedule : "not a schedule");
        helper.refresh();
    }
    EXPECT_EQ(logLines().size(), wakeHelperLogLinesPerMinute);
    EXPECT_EQ(read(rtc), "0\n"); // the alarm still follows the schedule

    now += std::chrono::minutes(1);
    writeSchedule(christmasSchedule);
    helper.refresh();
    const auto lines = logLines();
    // Two lines join the ten of the first minute: the count of those left out, 200 - 10 = 190, and
    // then the new alarm.
    ASSERT_EQ(lines.size(), wakeHelperLogLinesPerMinute + 2);
    EXPECT_EQ(lines[lines.size() - 2], "2026-12-24T06:01:00 190 more lines left out");
    EXPECT_NE(lines.back().find("Wake alarm set for"), std::string::npos);
}

} // namespace
} // namespace tockwell
