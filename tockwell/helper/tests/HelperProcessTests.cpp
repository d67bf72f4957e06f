// The real helper executable on a temporary root, fed by the alarm clock's own commands.
#include "platform/core/Files.h"
#include "platform/core/tests/ProgramCommandLineRows.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/tests/LocalZone.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls until the file holds the expected text; false after a generous deadline.
bool eventuallyHolds(const fs::path& file, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (core::readFile(file).value_or("") == expected) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

class HelperProcess {
public:
    explicit HelperProcess(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        started = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
    }
    ~HelperProcess() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool running() const { return started; }
    // Asks it to stop and returns its exit status.
    int stop() {
        kill(pid, SIGTERM);
        return exitStatus();
    }
    int exitStatus() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid = -1;
    bool started = false;
};

TEST(HelperProcess, TurnsTheAlarmClocksScheduleIntoTheRtcAlarm) {
    const testing::LocalZone berlin("Europe/Berlin");
    core::testing::TemporaryFolder root;
    const core::Paths paths([](const std::string&) { return std::nullopt; }, root / "system");
    const WakeCommands commands(paths, core::runProcess, root / "helpers");
    const fs::path data = paths.sharedTockwell();
    const fs::path rtc = root / "wakealarm";
    fs::create_directories(data);
    std::ofstream(rtc) << "";

    // Only the change notification can wake it in time: its recheck interval is an hour.
    HelperProcess helper({TOCKWELL_WAKE_HELPER, "--data-dir", data.string(), "--rtc-alarm",
                          rtc.string(), "--adjtime", (root / "adjtime").string(), "--lead-seconds",
                          "60", "--recheck-seconds", "3600"});
    ASSERT_TRUE(helper.running());
    ASSERT_TRUE(eventuallyHolds(rtc, "0\n")) << "an absent schedule clears the alarm";

    const LocalDateTime tomorrow =
        addCalendarDays(localDateTimeAt(std::chrono::system_clock::now()), 1);
    const LocalDateTime alarm{tomorrow.year, tomorrow.month, tomorrow.day, 7, 30, 0};
    const std::string nextWake = formatLocalDateTime(alarm);
    ASSERT_TRUE(commands.updateWakeSchedule(nextWake, "07:30", "Wake up"));
    const std::time_t expected = earliestInstantShowing(alarm) - 60;
    EXPECT_TRUE(eventuallyHolds(rtc, std::to_string(expected) + "\n"));

    ASSERT_TRUE(commands.updateWakeSchedule(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_TRUE(eventuallyHolds(rtc, "0\n"));
    EXPECT_EQ(helper.stop(), 0);

    const std::string log = core::readFile(data / "helper.log").value_or("");
    for (const std::string& expectedLine :
         {std::string("Started; following ") + (data / "schedule.json").string(),
          "Wake alarm set for " +
              formatLocalDateTime(
                  localDateTimeAt(std::chrono::system_clock::from_time_t(expected))) +
              " (" + std::to_string(expected) + ") ahead of the alarm at " + nextWake,
          std::string("Wake alarm cleared: the schedule is disabled"), std::string("Stopped")}) {
        EXPECT_NE(log.find(expectedLine), std::string::npos) << expectedLine << "\n" << log;
    }
    const auto status = commands.getWakeHelperStatus();
    EXPECT_EQ(status["log_tail"], log.substr(0, log.size() - 1));
}

TEST(HelperProcess, RefusesUnknownOptions) {
    HelperProcess helper({TOCKWELL_WAKE_HELPER, "--wake-everyone"});
    ASSERT_TRUE(helper.running());
    EXPECT_EQ(helper.exitStatus(), 2);
}

TEST(HelperProcess, AnswersItsCommandLine) {
    core::testing::expectCommandLineRows(
        TOCKWELL_WAKE_HELPER,
        {
            {{"--help"}, 0, "Usage: TockwellWakeHelper [--data-dir DIR]", ""},
            {{"--version"}, 0, "TockwellWakeHelper " TOCKWELL_VERSION "\n", ""},
            {{"--wake-everyone"}, 2, "", "unknown option \"--wake-everyone\""},
            {{"--lead-seconds", "soon"}, 2, "", "--lead-seconds needs a whole number"},
        });
}

} // namespace
} // namespace tockwell
