/*
 * Checks parseHelperCommandLine without touching a clock or a log: the defaults, an override of
 * each setting, and a list of command lines that must fail. The tests share one generation built
 * from a fake environment, so the results don't depend on who runs them.
 */
#include "platform/core/tests/FakeEnvironment.h"
#include "tockwell/helper/HelperOptions.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

using namespace std::chrono_literals;

const WakeGeneration machine =
    currentWakeGeneration(core::Paths(core::testing::fakeEnvironment({{"HOME", "/home/ada"}})));

// HOME is set in the fake environment, yet the expected folders are the system ones, so this also
// shows that the defaults don't follow the user's home.
TEST(HelperOptions, DefaultsToTheSystemPaths) {
    const auto commandLine = parseHelperCommandLine({}, machine);
    ASSERT_TRUE(commandLine);
    EXPECT_EQ(commandLine->action, HelperAction::Run);
    EXPECT_EQ(commandLine->options.scheduleFile(), "/var/lib/tockwell/schedule.json");
    EXPECT_EQ(commandLine->options.logFile(), "/var/log/tockwell/helper.log");
    EXPECT_EQ(commandLine->options.rtcAlarm, "/sys/class/rtc/rtc0/wakealarm");
    EXPECT_EQ(commandLine->options.adjtime, "/etc/adjtime");
    EXPECT_EQ(commandLine->options.lead, 120s);
    EXPECT_EQ(commandLine->options.recheck, 60s);
}

// 0 is the smallest lead allowed, so this also covers the lower edge of its range.
TEST(HelperOptions, TakesEveryOption) {
    const auto commandLine = parseHelperCommandLine(
        {"--data-dir", "/tmp/data", "--log-dir", "/tmp/logs", "--rtc-alarm", "/tmp/rtc",
         "--adjtime", "/tmp/adjtime", "--lead-seconds", "0", "--recheck-seconds", "5"},
        machine);
    // The message is evaluated only when the assertion fails, which is when error() may be called.
    ASSERT_TRUE(commandLine) << commandLine.error().message;
    EXPECT_EQ(commandLine->options.scheduleFile(), "/tmp/data/schedule.json");
    EXPECT_EQ(commandLine->options.logFile(), "/tmp/logs/helper.log");
    EXPECT_EQ(commandLine->options.rtcAlarm, "/tmp/rtc");
    EXPECT_EQ(commandLine->options.adjtime, "/tmp/adjtime");
    EXPECT_EQ(commandLine->options.lead, 0s);
    EXPECT_EQ(commandLine->options.recheck, 5s);
    EXPECT_EQ(parseHelperCommandLine({"--help"}, machine)->action, HelperAction::ShowUsage);
}

TEST(HelperOptions, RejectsBadCommandLines) {
    // The values sit just outside the rules: 86401 is one more than the 86400 seconds of a day, 0
    // is below the recheck minimum, and the twenty-digit number overflows long. The last case is a
    // path without an option before it.
    const std::vector<std::vector<std::string>> cases = {
        {"--data"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--log-dir"},
        {"--lead-seconds", "-1"},
        {"--lead-seconds", "1.5"},
        {"--lead-seconds", "12abc"},
        {"--lead-seconds", "86401"},
        {"--recheck-seconds", "0"},
        {"--recheck-seconds", "99999999999999999999"},
        {"/var/lib/tockwell"},
    };
    for (const auto& arguments : cases) {
        const auto commandLine = parseHelperCommandLine(arguments, machine);
        EXPECT_FALSE(commandLine) << arguments.front();
    }
}

} // namespace
} // namespace tockwell
