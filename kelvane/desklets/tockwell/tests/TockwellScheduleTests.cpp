/*
 * Checks which schedule file is chosen and which line the alarm card shows for its contents. The
 * fixture lays out helper programs, services and schedules in a temporary tree, and text() runs
 * both steps, choosing the file and then reading it against a fixed noon. Language and time zone
 * are process-wide state, so the constructor sets both before each test and the destructor
 * restores the zone.
 */
#include "kelvane/desklets/tests/FileTree.h"
#include "kelvane/desklets/tockwell/TockwellSchedule.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/FakeEnvironment.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace kelvane::testing {
namespace {

using namespace std::chrono;

// Wednesday 30 December 2026, 12:00 in the test's time zone (UTC).
const system_clock::time_point noon = sys_days{year{2026} / 12 / 30} + 12h;

class TockwellScheduleTest : public ::testing::Test {
protected:
    TockwellScheduleTest() {
        KelvaneLanguage::set(Language::english);
        if (const char* zone = std::getenv("TZ")) {
            savedZone = zone;
        }
        setenv("TZ", "UTC", 1);
        // The C library takes up a changed TZ when tzset() is called, so each change of the
        // variable here is followed by it.
        tzset();
    }
    ~TockwellScheduleTest() override {
        // An empty savedZone means that no zone was stored, so the variable is removed instead of
        // set.
        if (savedZone.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", savedZone.c_str(), 1);
        }
        tzset();
    }

    // Writes both files because a generation counts only when its program and its service are
    // present.
    void installHelper(const std::string& program, const std::string& unit) {
        tree.write("usr/local/bin/" + program, "");
        tree.write("etc/systemd/system/" + unit + ".service", "");
    }
    void installCurrent() { installHelper("TockwellWakeHelper", "local.tockwell.wake-helper"); }
    void installLegacy() { installHelper("ChronelleWakeHelper", "local.chronelle.wake-helper"); }

    // The path is looked up anew on each call, so a test can change the tree between two calls.
    std::string text() const { return tockwellAlarmText(tockwellScheduleURL(paths), noon); }

    FileTree tree;
    core::Paths paths{core::testing::fakeEnvironment({{"HOME", "/home/ada"}}), tree.root()};
    std::string savedZone;
};

TEST_F(TockwellScheduleTest, TheNextAlarmOrWhyThereIsNone) {
    installCurrent();
    struct Case {
        std::string schedule;
        std::string english;
    };
    // Noon is on a Wednesday, so wakes on the 31st read "Thu", and 11:59 on the 30th is already a
    // minute past. A missing or non-boolean "enabled" makes the status unavailable, whereas a null
    // or unreadable "nextWake" in an enabled schedule only means that no alarm is coming.
    const Case cases[] = {
        {R"({"nextWake": "2026-12-31T07:30:00", "enabled": true, "alarmTime": "07:30",
             "label": "Work"})",
         "Thu, 07:30 · Work"},
        // The time as Tockwell shows it, verbatim, whatever the language.
        {R"({"nextWake": "2026-12-31T07:30:00", "enabled": true, "alarmTime": "7.30 h"})",
         "Thu, 7.30 h · Tockwell"},
        {R"({"nextWake": "2026-12-31T19:05:00", "enabled": true, "label": "  \n "})",
         "Thu, 7:05 PM · Tockwell"},
        {R"({"nextWake": "2026-12-30T11:59:00", "enabled": true, "label": "Past"})",
         "No upcoming Tockwell alarm"},
        {R"({"nextWake": "2026-12-31T07:30:00", "enabled": false})", "No upcoming Tockwell alarm"},
        {R"({"nextWake": null, "enabled": true})", "No upcoming Tockwell alarm"},
        {R"({"nextWake": "tomorrow", "enabled": true})", "No upcoming Tockwell alarm"},
        {R"({"nextWake": "2026-12-31T07:30:00"})", "Tockwell alarm status unavailable"},
        {R"({"nextWake": "2026-12-31T07:30:00", "enabled": "yes"})",
         "Tockwell alarm status unavailable"},
        {R"({"enabled": true, "label": 7})", "Tockwell alarm status unavailable"},
        // Whatever another user planted stays on one line of the card.
        {R"({"nextWake": "2026-12-31T07:30:00", "enabled": true, "alarmTime": "07:30\n\u001b[2J",
             "label": " \u0007Wake\r\nup\u202e\u0085 "})",
         "Thu, 07:30[2J · Wakeup"},
        {R"({"nextWake": "2026-12-31T07:30:00", "enabled": true, "label": ")" +
             std::string(70, 'x') + "\"}",
         "Thu, 7:30 AM · " + std::string(64, 'x')},
        // Beyond the clock's nanoseconds, on either side.
        {R"({"nextWake": "1600-01-01T07:30:00", "enabled": true})", "No upcoming Tockwell alarm"},
        {R"({"nextWake": "2300-01-01T07:30:00", "enabled": true})",
         "Tockwell alarm status unavailable"},
        {"not json", "Tockwell alarm status unavailable"},
    };
    for (const Case& test : cases) {
        tree.write("var/lib/tockwell/schedule.json", test.schedule);
        EXPECT_EQ(text(), test.english) << test.schedule;
    }
    KelvaneLanguage::set(Language::german);
    // Entries are picked by index, so rows added above them would shift the choice. Entry 2 has no
    // "alarmTime", so its time is formatted for the language: 19:05 here, 7:05 PM in English.
    // Entry 3 is the wake in the past.
    tree.write("var/lib/tockwell/schedule.json", cases[2].schedule);
    EXPECT_EQ(text(), "Do., 19:05 · Tockwell");
    tree.write("var/lib/tockwell/schedule.json", cases[3].schedule);
    EXPECT_EQ(text(), "Kein nächster Tockwell-Alarm");
}

TEST_F(TockwellScheduleTest, OnlyARegularFileOfAtMost64KiBIsRead) {
    installCurrent();
    EXPECT_EQ(text(), "Tockwell alarm status unavailable"); // no file yet
    std::string large = R"({"nextWake": "2026-12-31T07:30:00", "enabled": true})";
    // Trailing spaces keep the JSON valid, so size alone decides: 65537 bytes are one too many,
    // and 65536, exactly 64 KiB, are read.
    large.resize(65537, ' ');
    tree.write("var/lib/tockwell/schedule.json", large);
    EXPECT_EQ(text(), "Tockwell alarm status unavailable");
    large.resize(65536);
    tree.write("var/lib/tockwell/schedule.json", large);
    EXPECT_EQ(text(), "Thu, 7:30 AM · Tockwell");

    // The file has to go first, since a folder cannot be made under a name that is taken.
    std::filesystem::remove(tree.root() / "var/lib/tockwell/schedule.json");
    tree.makeFolder("var/lib/tockwell/schedule.json");
    EXPECT_EQ(text(), "Tockwell alarm status unavailable");
}

TEST_F(TockwellScheduleTest, APlantedPipeOrLinkIsNotRead) {
    installCurrent();
    const std::filesystem::path schedule = tree.root() / "var/lib/tockwell/schedule.json";
    tree.write("elsewhere.json", R"({"nextWake": "2026-12-31T07:30:00", "enabled": true})");
    std::filesystem::create_directories(schedule.parent_path());
    // The link's target is a valid schedule with a coming alarm, so following it would show that
    // alarm instead of the unavailable text.
    std::filesystem::create_symlink(tree.root() / "elsewhere.json", schedule);
    EXPECT_EQ(text(), "Tockwell alarm status unavailable");
    std::filesystem::remove(schedule);
    // A plain blocking open of a pipe for reading waits for a writer, and none ever comes here, so
    // such an open would hang the test.
    ASSERT_EQ(mkfifo(schedule.c_str(), 0600), 0);
    EXPECT_EQ(text(), "Tockwell alarm status unavailable"); // at once, without a writer
}

TEST_F(TockwellScheduleTest, TheInstalledHelperGenerationChoosesTheFile) {
    EXPECT_EQ(tockwellScheduleURL(paths), std::nullopt);
    installLegacy();
    EXPECT_EQ(tockwellScheduleURL(paths), tree.root() / "var/lib/chronelle/schedule.json");
    installCurrent();
    // Both generations are installed now, and the current one takes precedence.
    EXPECT_EQ(tockwellScheduleURL(paths), tree.root() / "var/lib/tockwell/schedule.json");
    // A program without its service does not count.
    std::filesystem::remove(tree.root() / "etc/systemd/system/local.tockwell.wake-helper.service");
    // The current program is still there, but without its service the choice goes back to the
    // earlier generation, whose two files remain.
    EXPECT_EQ(tockwellScheduleURL(paths), tree.root() / "var/lib/chronelle/schedule.json");
}

} // namespace
} // namespace kelvane::testing
