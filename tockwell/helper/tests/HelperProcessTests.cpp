// The real helper executable on a temporary root, fed by the alarm clock's own commands.
#include "platform/core/Files.h"
#include "platform/core/tests/ProgramCommandLineRows.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/wake/LocalDateTime.h"
#include "tockwell/wake/WakeCommands.h"
#include "tockwell/wake/tests/LocalZone.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

// Spawns the real helper executable against a temporary root and watches what it writes where the
// RTC alarm would be. Schedules go in through WakeCommands, the running helper picks up the
// change, and the tests poll the alarm file, or a pipe in its place, until the expected value
// shows. The folders and the alarm file or pipe are created before the spawn, and the log is read
// after the helper has been stopped, when its last line is written. Two further tests look at the
// command line alone.
extern char** environ;

namespace tockwell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// How long the helper waits for a changed schedule to stay unchanged, and how many lines a
// minute it logs at most (and one more saying how many it left out).
constexpr auto helperSettleTime = 1s;
// Ten lines plus the one that counts the rest. A run far shorter than a minute can have its whole
// log held against this number.
constexpr std::size_t wakeHelperLogLinesPerMinuteForTests = 11;

// Polls until the file holds the expected text; false after a generous deadline.
bool eventuallyHolds(const fs::path& file, const std::string& expected) {
    // The steady clock keeps the deadline right even if the wall clock is set while a test runs.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        // The whole text has to match, newline included, so a file caught between a truncation and
        // a write is just read again. A missing file reads as empty, which is why callers wait for
        // a text that is not.
        if (core::readFile(file).value_or("") == expected) {
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// Owns one child process from spawn to reaping. A pid of -1 means there is nothing left to signal
// or wait for; copying is ruled out because two owners would kill and reap the same pid.
class HelperProcess {
public:
    explicit HelperProcess(const std::vector<std::string>& arguments) {
        // The pointers refer to the caller's strings, which outlive the spawn call. posix_spawn
        // takes them as non-const but does not change them, hence the cast.
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        // The argument array has to end with a null pointer; without it the spawn would read past
        // the vector.
        argv.push_back(nullptr);
        // posix_spawn returns an error number, so zero is success. It takes argv[0] as a path and
        // does not search PATH.
        started = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
    }
    ~HelperProcess() {
        // A failed ASSERT leaves the test early with the helper still alive, so it is killed and
        // reaped here. The guard matters: after exitStatus() the pid is -1, and kill(-1) would
        // signal every process this user may signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Tells whether the spawn succeeded, not whether the child is still alive.
    bool running() const { return started; }
    // Asks it to stop and returns its exit status.
    int stop() {
        // Call this once, before exitStatus(), while pid still names the child.
        kill(pid, SIGTERM);
        return exitStatus();
    }
    // Blocks until the child ends by itself or by a signal sent before.
    int exitStatus() {
        int status = 0;
        waitpid(pid, &status, 0);
        // Once reaped, the number may be given to another process, so it is forgotten and the
        // destructor does nothing.
        pid = -1;
        // A death by signal maps to 128 plus its number, as shells do: an unhandled SIGTERM (15)
        // gives 143, which cannot pass for the clean exit 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid = -1;
    bool started = false;
};

TEST(HelperProcess, TurnsTheAlarmClocksScheduleIntoTheRtcAlarm) {
    const testing::LocalZone berlin("Europe/Berlin");
    core::testing::TemporaryFolder root;
    // The lookup answers every name with nothing, so the paths come from the temporary root and
    // not from the settings of whoever runs the test.
    const core::Paths paths([](const std::string&) { return std::nullopt; }, root / "system");
    const WakeCommands commands(paths, core::runProcess, root / "helpers");
    const fs::path data = paths.sharedTockwell();
    const fs::path logs = paths.tockwellHelperLogs();
    const fs::path rtc = root / "wakealarm";
    fs::create_directories(data);
    fs::create_directories(logs);
    std::ofstream(rtc) << "";

    // Only the change notification can wake it in time: its recheck interval is an hour.
    HelperProcess helper({TOCKWELL_WAKE_HELPER, "--data-dir", data.string(), "--log-dir",
                          logs.string(), "--rtc-alarm", rtc.string(), "--adjtime",
                          (root / "adjtime").string(), "--lead-seconds", "60", "--recheck-seconds",
                          "3600"});
    ASSERT_TRUE(helper.running());
    // Waiting for the first clear proves that the helper has dealt with the absent schedule before
    // the next one is written.
    ASSERT_TRUE(eventuallyHolds(rtc, "0\n")) << "an absent schedule clears the alarm";

    // An alarm on the next calendar day lies in the future at whatever hour the test runs, and
    // well within the year the helper accepts.
    const LocalDateTime tomorrow =
        addCalendarDays(localDateTimeAt(std::chrono::system_clock::now()), 1);
    const LocalDateTime alarm{tomorrow.year, tomorrow.month, tomorrow.day, 7, 30, 0};
    const std::string nextWake = formatLocalDateTime(alarm);
    ASSERT_TRUE(commands.updateWakeSchedule(nextWake, "07:30", "Wake up"));
    // The helper was started with a lead of 60 seconds, so the alarm at 07:30 must be set for
    // 07:29.
    const std::time_t expected = earliestInstantShowing(alarm) - 60;
    EXPECT_TRUE(eventuallyHolds(rtc, std::to_string(expected) + "\n"));

    // Without a wake time the schedule counts as disabled, as the log line expected below says.
    ASSERT_TRUE(commands.updateWakeSchedule(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_TRUE(eventuallyHolds(rtc, "0\n"));
    // Status 0 shows that the helper handled SIGTERM itself; it also makes sure that the log is
    // complete before it is read.
    EXPECT_EQ(helper.stop(), 0);

    const std::string log = core::readFile(logs / "helper.log").value_or("");
    for (const std::string& expectedLine :
         {std::string("Started; following ") + (data / "schedule.json").string(),
          "Wake alarm set for " +
              formatLocalDateTime(
                  localDateTimeAt(std::chrono::system_clock::from_time_t(expected))) +
              " (" + std::to_string(expected) + ") ahead of the alarm at " + nextWake,
          std::string("Wake alarm cleared: the schedule is disabled"), std::string("Stopped")}) {
        // Each line is searched for by itself, so neither the timestamps nor the order is checked
        // here.
        EXPECT_NE(log.find(expectedLine), std::string::npos) << expectedLine << "\n" << log;
    }
    const auto status = commands.getWakeHelperStatus();
    // The status carries the log without its last newline. The comparison with the whole log works
    // because this run writes just a few lines.
    EXPECT_EQ(status["log_tail"], log.substr(0, log.size() - 1));
}

// An RTC alarm file that is a pipe, read on a thread of its own: every value the helper
// writes, one per line. The pipe stays open at both ends, so the helper's writes neither wait
// nor find it closed.
class AlarmRecorder {
public:
    explicit AlarmRecorder(const fs::path& pipe) {
        mkfifo(pipe.c_str(), 0600);
        // Opening for reading and writing returns at once on Linux and keeps a writer on the pipe,
        // so poll reports no hang-up between the helper's writes. O_CLOEXEC keeps the descriptor
        // out of the spawned helper.
        descriptor = open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        // Started last, once the descriptor is open, because the thread uses it straight away.
        reader = std::thread([this] { record(); });
    }
    ~AlarmRecorder() {
        // The order is flag, join, close. Closing first would leave the thread polling a
        // descriptor that is gone or already reused; the thread sees the flag after one poll
        // timeout, about 20 ms.
        stopping = true;
        reader.join();
        close(descriptor);
    }
    AlarmRecorder(const AlarmRecorder&) = delete;
    AlarmRecorder& operator=(const AlarmRecorder&) = delete;

    std::vector<std::string> values() const {
        const std::lock_guard lock(guard);
        std::vector<std::string> lines;
        std::istringstream text(written);
        // getline also returns a last line that has no newline yet, so a value is listed as soon
        // as its first bytes have arrived.
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Polls until the latest value is this one; false after a generous deadline.
    bool eventuallyShows(const std::string& value) const {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            // Compares just the latest value; earlier ones stay in the record and are counted
            // later.
            if (const auto lines = values(); !lines.empty() && lines.back() == value) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

private:
    void record() {
        std::array<char, 4096> buffer{};
        while (!stopping) {
            pollfd wait{descriptor, POLLIN, 0};
            // The short timeout lets the loop look at the stop flag while the pipe is silent. A
            // timeout and an interrupted call are both met by trying again.
            if (poll(&wait, 1, 20) <= 0) {
                continue;
            }
            const ssize_t count = read(descriptor, buffer.data(), buffer.size());
            // The descriptor does not block, so read may return -1 with nothing there; the lock is
            // taken just for the append.
            if (count > 0) {
                const std::lock_guard lock(guard);
                written.append(buffer.data(), static_cast<std::size_t>(count));
            }
        }
    }

    int descriptor = -1;
    // Protects the text, which the reader thread appends to while the test reads it; mutable so
    // that the const methods can lock it.
    mutable std::mutex guard;
    std::string written;
    std::atomic<bool> stopping = false;
    std::thread reader;
};

TEST(HelperProcess, AScheduleRewrittenInALoopCostsOneAlarmWriteOnceItSettles) {
    core::testing::TemporaryFolder root;
    const core::Paths paths([](const std::string&) { return std::nullopt; }, root / "system");
    const WakeCommands commands(paths, core::runProcess, root / "helpers");
    const fs::path logs = paths.tockwellHelperLogs();
    fs::create_directories(paths.sharedTockwell());
    fs::create_directories(logs);
    // Declared before the helper and so destroyed after it: the pipe exists when the helper starts
    // and is still read when it is killed.
    const AlarmRecorder alarm(root / "wakealarm");
    HelperProcess helper({TOCKWELL_WAKE_HELPER, "--data-dir", paths.sharedTockwell().string(),
                          "--log-dir", logs.string(), "--rtc-alarm", (root / "wakealarm").string(),
                          "--adjtime", (root / "adjtime").string(), "--lead-seconds", "0",
                          "--recheck-seconds", "3600"});
    ASSERT_TRUE(helper.running());
    ASSERT_TRUE(alarm.eventuallyShows("0"));

    const LocalDateTime tomorrow =
        addCalendarDays(localDateTimeAt(std::chrono::system_clock::now()), 1);
    // Two seconds of changes outlast the settle time of one second, so a helper that merely
    // delayed each change would show several writes.
    const auto flood = std::chrono::steady_clock::now() + 2s;
    int hour = 0;
    int changes = 0;
    // Moving the hour on makes each schedule differ from the one before it, so no rewrite can be
    // ignored as unchanged.
    for (; std::chrono::steady_clock::now() < flood; hour = (hour + 1) % 24, ++changes) {
        const LocalDateTime wake{tomorrow.year, tomorrow.month, tomorrow.day, hour, 30, 0};
        ASSERT_TRUE(commands.updateWakeSchedule(formatLocalDateTime(wake), "", ""));
    }
    // The loop has already moved the hour past the last one written, so this steps back by one: 5
    // gives 28 % 24 = 4, and 0 gives 23.
    const LocalDateTime settled{
        tomorrow.year, tomorrow.month, tomorrow.day, (hour + 23) % 24, 30, 0};
    EXPECT_TRUE(alarm.eventuallyShows(std::to_string(earliestInstantShowing(settled))));
    // Leaves time for a surplus write to arrive, so that the count below would include it.
    std::this_thread::sleep_for(helperSettleTime + 500ms);
    EXPECT_EQ(helper.stop(), 0);
    // The clear at the start, then a clear and the value once the changes settled; a writer
    // stalled for a second would add one more pair.
    EXPECT_LE(alarm.values().size(), 5u) << changes << " changes";
    const auto log = core::readFile(logs / "helper.log");
    ASSERT_TRUE(log);
    EXPECT_LE(std::count(log->begin(), log->end(), '\n'),
              static_cast<long>(wakeHelperLogLinesPerMinuteForTests));
}

TEST(HelperProcess, RefusesUnknownOptions) {
    HelperProcess helper({TOCKWELL_WAKE_HELPER, "--wake-everyone"});
    ASSERT_TRUE(helper.running());
    // The helper has to end by itself. Calling stop() could race with its exit and report a signal
    // instead of status 2.
    EXPECT_EQ(helper.exitStatus(), 2);
}

TEST(HelperProcess, AnswersItsCommandLine) {
    // Each row gives the arguments, the exit status and the text for standard output and standard
    // error. Usage errors exit with 2 and leave standard output without an expected text.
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
