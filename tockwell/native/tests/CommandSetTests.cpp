/*
 * Feeds JSON command messages through parsing and preparation, runs what was prepared and compares
 * the JSON answer with what the fakes saw. The power and shell fakes write each order they receive
 * into a list of strings, and the wake commands get a process runner that only notes its
 * arguments, so no display, window or child process is touched. Preparing and running are separate
 * steps: a refusal has to come from preparing, while all the lists are still empty. The fixture is
 * built anew for each test, but cases looped over inside one test share its lists.
 */
#include "platform/core/tests/FakeEnvironment.h"
#include "platform/core/tests/TemporaryFolder.h"
#include "tockwell/native/CommandSet.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

class RecordingPower final : public DisplayPower {
public:
    // The call is noted before the outcome is decided, so a failing wake still shows up in the
    // list.
    std::expected<void, std::string> wakeDisplay() override {
        calls.push_back("wake");
        return outcome("no display");
    }
    // Answers with held, service and reason in that order. Empty texts stand for "nothing to say":
    // the tests expect them as null in the JSON answer, so letting go gives held false with both
    // service and reason null.
    KeepAwakeStatus setKeepAwake(bool wanted) override {
        calls.push_back(wanted ? "keep awake" : "let sleep");
        if (failing) {
            return {false, "", "logind: no system bus"};
        }
        return {wanted, wanted ? "logind" : "", ""};
    }
    std::vector<std::string> calls;
    bool failing = false;

private:
    // Turns the switch into a result: the given error while failing is set, otherwise success
    // without a value.
    std::expected<void, std::string> outcome(const std::string& error) const {
        if (failing) {
            return std::unexpected(error);
        }
        return {};
    }
};

class RecordingShellServices final : public ShellServices {
public:
    std::expected<void, std::string> setMenuLanguage(const std::string& code) override {
        calls.push_back("menu " + code);
        return {};
    }
    void closeWindow() override { calls.push_back("close"); }
    void hideWindow() override { calls.push_back("hide"); }
    void startDragging() override { calls.push_back("drag"); }
    // Hands out the member as it is, so a test can reset it to play a window that is on no
    // monitor.
    std::optional<MonitorArea> currentMonitor() override { return monitor; }
    core::Size innerSize() override { return {700, 650}; }
    std::expected<void, std::string> setSize(core::Size size) override {
        // The casts keep the recorded text short: a floating-point width of 910 would otherwise
        // print as 910.000000 and not match "size 910x845".
        calls.push_back("size " + std::to_string(static_cast<int>(size.width)) + "x" +
                        std::to_string(static_cast<int>(size.height)));
        return {};
    }
    void alarmRinging(const RingingAlarm& alarm) override {
        // The optional parts appear only when set, so one string shows every field. With snooze
        // offered and no note it reads "ringing a1 07:00 Up snooze"; without snooze but with a
        // note it reads "ringing a1 07:00 Up (rang 12 min late)".
        calls.push_back("ringing " + alarm.id + " " + alarm.time + " " + alarm.label +
                        (alarm.snoozeOffered ? " snooze" : "") +
                        (alarm.note.empty() ? "" : " (" + alarm.note + ")"));
    }
    void alarmEnded() override { calls.push_back("ended"); }
    void setAlarmsEnabled(bool anyEnabled) override {
        calls.push_back(anyEnabled ? "alarms on" : "alarms off");
    }
    void showNotice(const std::string& id, const std::string& title,
                    const std::string& body) override {
        calls.push_back("notice " + id + " " + title + ": " + body);
    }
    std::vector<std::string> calls;
    // A work area at x 0, y 32, 1440 wide and 875 high, with scale factor 2. The
    // window_current_monitor case expects exactly these numbers, so both have to change together.
    std::optional<MonitorArea> monitor = MonitorArea{{0, 32, 1440, 875}, 2};
};

// Gives the same answer to every probe. It keeps no record of being asked, unlike the power and
// shell fakes.
class FixedSoundOutput final : public SoundOutput {
public:
    std::expected<std::string, std::string> findOutput() override { return output; }
    std::expected<std::string, std::string> output = "pulsesink";
};

class CommandSetTest : public ::testing::Test {
protected:
    // HOME points into the temporary folder, so paths derived from it stay out of the real home.
    // The runner starts nothing: it stores the arguments and reports a zero result with empty
    // texts. The bundle is passed as an error, so these wake commands have none to work with.
    CommandSetTest()
        : wake(
              core::Paths(core::testing::fakeEnvironment({{"HOME", folder.path().string()}}),
                          folder.path()),
              [this](const std::vector<std::string>& arguments) {
                  processes.push_back(arguments);
                  return std::expected<core::ProcessResult, core::Error>(
                      core::ProcessResult{0, "", ""});
              },
              std::unexpected(core::Error("no bundle in tests"))) {}

    // Both ways to be refused, a message that does not parse and a command that is unknown or has
    // bad arguments, come back as the same kind of error text. On success nothing has run yet; the
    // caller decides whether to call run().
    std::expected<PreparedCommand, std::string> prepare(const std::string& message) {
        auto call = parseCommandMessage(message);
        if (!call) {
            return std::unexpected(call.error());
        }
        return prepareCommand(*call, {power, wake, shell, sound});
    }

    // The "refused: " prefix keeps the two kinds of failure apart: a command that was turned away
    // starts with it, while one that ran and failed returns its own text, such as "Error: no
    // display".
    CommandResult run(const std::string& message) {
        auto prepared = prepare(message);
        if (!prepared) {
            return std::unexpected("refused: " + prepared.error());
        }
        return prepared->run();
    }

    // Looks at all three records at once: power calls, shell calls and started processes.
    bool nothingRan() const {
        return power.calls.empty() && shell.calls.empty() && processes.empty();
    }

    // Members are constructed in this order. The initializer of wake reads the folder's path, and
    // its runner writes to processes, so both must stay declared before it.
    core::testing::TemporaryFolder folder;
    std::vector<std::vector<std::string>> processes;
    RecordingPower power;
    RecordingShellServices shell;
    FixedSoundOutput sound;
    WakeCommands wake;
};

TEST_F(CommandSetTest, GoodCallsAnswerWithTheirResults) {
    struct Case {
        std::string message;
        core::Json answer;
        std::vector<std::string> powerCalls;
        std::vector<std::string> shellCalls;
    };
    // Besides the plain answers these cases fix some tolerances: args may be missing altogether,
    // an unknown extra argument is ignored, and the language reaches the shell untouched as "DE ",
    // with case and trailing space kept. A pageAudio of "suspended" makes the sound check answer
    // unavailable although the fake output would have been found.
    const std::vector<Case> cases = {
        {R"({"command":"wake_screen","args":{}})", "Screen awakened", {"wake"}, {}},
        {R"({"command":"keep_awake","args":{"enabled":true}})",
         {{"held", true}, {"service", "logind"}, {"reason", nullptr}},
         {"keep awake"},
         {}},
        {R"({"command":"keep_awake","args":{"enabled":false,"extra":"ignored"}})",
         {{"held", false}, {"service", nullptr}, {"reason", nullptr}},
         {"let sleep"},
         {}},
        {R"({"command":"check_sound_output","args":{}})",
         {{"available", true}, {"output", "pulsesink"}, {"reason", nullptr}},
         {},
         {}},
        {R"({"command":"check_sound_output","args":{"pageAudio":"suspended"}})",
         {{"available", false},
          {"output", nullptr},
          {"reason", "the page's audio does not run (suspended)"}},
         {},
         {}},
        {R"({"command":"show_notice","args":{"id":"n","title":"T","body":"B"}})",
         nullptr,
         {},
         {"notice n T: B"}},
        {R"({"command":"check_sleep_permission","args":{}})", true, {}, {}},
        {R"({"command":"is_wake_helper_installed"})", false, {}, {}},
        {R"({"command":"set_menu_language","args":{"language":"DE "}})", nullptr, {}, {"menu DE "}},
        {R"({"command":"window_close","args":{}})", nullptr, {}, {"close"}},
        {R"({"command":"window_hide","args":{}})", nullptr, {}, {"hide"}},
        {R"({"command":"window_start_dragging","args":{}})", nullptr, {}, {"drag"}},
        {R"({"command":"window_inner_size","args":{}})", {{"width", 700}, {"height", 650}}, {}, {}},
        {R"({"command":"window_current_monitor","args":{}})",
         {{"workArea", {{"x", 0}, {"y", 32}, {"width", 1440}, {"height", 875}}},
          {"scaleFactor", 2}},
         {},
         {}},
        {R"({"command":"window_set_size","args":{"width":910,"height":845}})",
         nullptr,
         {},
         {"size 910x845"}},
        {R"({"command":"update_wake_schedule","args":{"nextWake":null,"label":null}})",
         "Wake schedule disabled",
         {},
         {}},
        {R"({"command":"alarm_ringing","args":{"id":"a1","time":"07:00","label":"Up",)"
         R"("snoozeOffered":true}})",
         nullptr,
         {},
         {"ringing a1 07:00 Up snooze"}},
        {R"({"command":"alarm_ringing","args":{"id":"a1","time":"07:00","label":"Up",)"
         R"("snoozeOffered":false,"note":"rang 12 min late"}})",
         nullptr,
         {},
         {"ringing a1 07:00 Up (rang 12 min late)"}},
        {R"({"command":"alarm_ended"})", nullptr, {}, {"ended"}},
        {R"({"command":"alarms_changed","args":{"anyEnabled":true}})", nullptr, {}, {"alarms on"}},
    };
    for (const Case& testCase : cases) {
        // Without clearing, the calls of earlier cases would still be in the lists and the exact
        // comparisons below would fail.
        power.calls.clear();
        shell.calls.clear();
        auto answer = run(testCase.message);
        // This has to be an ASSERT: the next line dereferences the answer, which is undefined when
        // it holds an error.
        ASSERT_TRUE(answer) << testCase.message << ": " << answer.error();
        EXPECT_EQ(*answer, testCase.answer) << testCase.message;
        EXPECT_EQ(power.calls, testCase.powerCalls) << testCase.message;
        EXPECT_EQ(shell.calls, testCase.shellCalls) << testCase.message;
    }
}

TEST_F(CommandSetTest, BadArgumentsAreRefusedNamingArgumentAndCommandBeforeAnythingRuns) {
    struct Case {
        std::string command;
        std::string arguments;
        std::string argument;
    };
    // Covers missing, wrongly typed and out-of-range values. An hour of 256 would become 0 if it
    // were cut to eight bits before the check, and a width of 700.5 must not be rounded. "Enabled"
    // shows that argument names are case-sensitive. A null title is refused, whereas a null
    // nextWake is a valid value, so the last field names alarmTime in that case.
    const std::vector<Case> cases = {
        {"keep_awake", "{}", "enabled"},
        {"keep_awake", R"({"enabled":1})", "enabled"},
        {"keep_awake", R"({"enabled":"true"})", "enabled"},
        {"keep_awake", R"({"Enabled":true})", "enabled"},
        {"check_sound_output", R"({"pageAudio":0})", "pageAudio"},
        {"show_notice", R"({"title":"T","body":"B"})", "id"},
        {"alarms_changed", R"({"anyEnabled":"yes"})", "anyEnabled"},
        {"show_notice", R"({"id":"n","title":null,"body":"B"})", "title"},
        {"show_notice", R"({"id":"n","title":"T"})", "body"},
        {"schedule_wake", R"({"minute":5})", "hour"},
        {"schedule_wake", R"({"hour":7})", "minute"},
        {"schedule_wake", R"({"hour":256,"minute":5})", "hour"},
        {"schedule_wake", R"({"hour":7,"minute":-5})", "minute"},
        {"schedule_wake", R"({"hour":7,"minute":[5]})", "minute"},
        {"update_wake_schedule", R"({"nextWake":5})", "nextWake"},
        {"update_wake_schedule", R"({"nextWake":null,"alarmTime":{}})", "alarmTime"},
        {"update_wake_schedule", R"({"label":false})", "label"},
        {"set_menu_language", "{}", "language"},
        {"set_menu_language", R"({"language":null})", "language"},
        {"set_menu_language", R"({"language":3})", "language"},
        {"window_set_size", R"({"height":650})", "width"},
        {"window_set_size", R"({"width":700})", "height"},
        {"window_set_size", R"({"width":0,"height":650})", "width"},
        {"window_set_size", R"({"width":700,"height":100000})", "height"},
        {"window_set_size", R"({"width":700.5,"height":650})", "width"},
        {"alarm_ringing", R"({"time":"07:00","label":"","snoozeOffered":true})", "id"},
        {"alarm_ringing", R"({"id":"a","time":7,"label":"","snoozeOffered":true})", "time"},
        {"alarm_ringing", R"({"id":"a","time":"07:00","snoozeOffered":true})", "label"},
        {"alarm_ringing", R"({"id":"a","time":"07:00","label":"","snoozeOffered":1})",
         "snoozeOffered"},
        {"alarm_ringing",
         R"({"id":"a","time":"07:00","label":"","snoozeOffered":true,"note":["late"]})", "note"},
    };
    for (const Case& testCase : cases) {
        // The parts are joined as raw text, so the first case becomes
        // {"command":"keep_awake","args":{}}. Names are not escaped here and must not contain
        // quotes or backslashes.
        const std::string message =
            R"({"command":")" + testCase.command + R"(","args":)" + testCase.arguments + "}";
        auto prepared = prepare(message);
        ASSERT_FALSE(prepared) << message;
        // The quotes are part of the search. Without them "id" would also be found inside "width",
        // and an error naming the wrong argument could pass.
        EXPECT_NE(prepared.error().find('"' + testCase.argument + '"'), std::string::npos)
            << prepared.error();
        EXPECT_NE(prepared.error().find('"' + testCase.command + '"'), std::string::npos)
            << prepared.error();
    }
    // Checked once after the loop. Nothing is cleared in between, so a single call by any case
    // would still be in the lists.
    EXPECT_TRUE(nothingRan());
}

TEST_F(CommandSetTest, UnknownNamesAreRefusedWholeAndCaseSensitive) {
    // Near misses of real names: a trailing space, other capitals, one character too many and one
    // too few. They would slip through if names were trimmed, folded to one case or matched by
    // prefix.
    for (const std::string name : {"", "wake", "wake_screen ", "Wake_Screen", "window_close2",
                                   "check_sleep_permissio", "caffeinate"}) {
        auto prepared = prepare(R"({"command":")" + name + R"(","args":{}})");
        ASSERT_FALSE(prepared) << name;
        EXPECT_EQ(prepared.error(), "Unknown command \"" + name + "\"");
    }
    EXPECT_TRUE(nothingRan());
}

// The execution kind is already known after preparing, so a caller can choose the thread before it
// calls run().
TEST_F(CommandSetTest, CommandsThatWaitForAChildRunOffTheMainThread) {
    const std::vector<std::pair<std::string, Execution>> cases = {
        {"install_wake_helper", Execution::workerThread},
        {"uninstall_wake_helper", Execution::workerThread},
        {"get_wake_helper_status", Execution::workerThread},
        {"check_sound_output", Execution::workerThread},
        {"is_wake_helper_installed", Execution::mainThread},
        {"wake_screen", Execution::mainThread},
        {"window_start_dragging", Execution::atOnce},
        {"window_inner_size", Execution::atOnce},
    };
    for (const auto& [name, execution] : cases) {
        // The commands are only prepared, never run, so install_wake_helper does not install
        // anything here. The messages carry no args, which each of these commands accepts.
        auto prepared = prepare(R"({"command":")" + name + R"("})");
        ASSERT_TRUE(prepared) << name;
        EXPECT_EQ(prepared->execution, execution) << name;
    }
}

TEST_F(CommandSetTest, FailuresSayWhat) {
    power.failing = true;
    // The fake says only "no display"; the "Error: " in front is added on the way out.
    EXPECT_EQ(run(R"({"command":"wake_screen"})"),
              std::unexpected<std::string>("Error: no display"));
    // A refused keep-awake is not an error but a normal answer with held false and the reason
    // filled in, so the page can show why. Compare wake_screen above, which fails as a whole.
    EXPECT_EQ(
        run(R"({"command":"keep_awake","args":{"enabled":true}})"),
        core::Json({{"held", false}, {"service", nullptr}, {"reason", "logind: no system bus"}}));
}

// Having no monitor is a successful answer of null, not an error.
TEST_F(CommandSetTest, NoMonitorAnswersNull) {
    shell.monitor.reset();
    EXPECT_EQ(run(R"({"command":"window_current_monitor"})"), core::Json(nullptr));
}

} // namespace
} // namespace tockwell
