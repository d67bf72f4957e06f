/*
 * Runs control commands against a recording shell and compares the exact sequence of calls they
 * cause. Each case starts with a new shell, so no calls or visibility carry over. The cases differ
 * in the command, the window's starting visibility and whether there is a window.
 */
#include "tockwell/native/ShellApplication.h"
#include "tockwell/native/tests/RecordingShell.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

using testing::RecordingShell;

TEST(ApplyControlCommand, CommandsOnAVisibleWindow) {
    struct Case {
        ControlCommand command;
        std::vector<std::string> calls;
    };
    // The order matters as well as the set of calls: activate sets the policy before it touches
    // the window, then does the same as show.
    const std::vector<Case> cases = {
        {ControlCommand::show, {"restore", "show", "focus"}},
        {ControlCommand::toggle, {"hide"}},
        {ControlCommand::activate, {"policy regular", "restore", "show", "focus"}},
    };
    for (const Case& testCase : cases) {
        RecordingShell shell;
        apply_control_command(shell, testCase.command);
        EXPECT_EQ(shell.calls, testCase.calls) << static_cast<int>(testCase.command);
    }
}

TEST(ApplyControlCommand, ToggleShowsAHiddenOrUnknownWindow) {
    // A window of unknown visibility counts as hidden, so toggling brings it up and does not hide
    // it.
    for (Visibility visibility : {Visibility::hidden, Visibility::unknown}) {
        RecordingShell shell;
        shell.window.state = visibility;
        apply_control_command(shell, ControlCommand::toggle);
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"restore", "show", "focus"}));
    }
}

TEST(ApplyControlCommand, WithoutWindowOnlyActivateChangesThePolicy) {
    RecordingShell shell;
    shell.windowExists = false;
    apply_control_command(shell, ControlCommand::show);
    apply_control_command(shell, ControlCommand::toggle);
    apply_control_command(shell, ControlCommand::activate);
    // One shell takes all three commands, so the single entry also proves that show and toggle did
    // nothing.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"policy regular"}));
}

} // namespace
} // namespace tockwell
