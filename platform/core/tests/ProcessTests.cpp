/*
 * Starts real programs, either with runProcess, which gathers both output streams and the exit
 * status, or with startDetached, which hands back a process id at once.
 */
#include "platform/core/Process.h"

#include <gtest/gtest.h>
#include <signal.h>

namespace core {
namespace {

TEST(Process, CapturesOutputAndExitStatusWithoutAShell) {
    const auto result = runProcess({"sh", "-c", "printf out; printf err >&2; exit 3"});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->exitStatus, 3);
    EXPECT_EQ(result->standardOutput, "out");
    EXPECT_EQ(result->standardError, "err");

    // Arguments reach the program verbatim: no word splitting, no expansion.
    const auto echoed = runProcess({"printf", "%s|", "a b", "$HOME", "; rm -rf /"});
    ASSERT_TRUE(echoed.has_value());
    EXPECT_EQ(echoed->standardOutput, "a b|$HOME|; rm -rf /|");
}

TEST(Process, ReportsAMissingProgramAndASignal) {
    // A program that cannot be started is an error without a result, not an exit status, and so is
    // an empty command.
    EXPECT_FALSE(runProcess({"kelvane-no-such-program"}).has_value());
    EXPECT_FALSE(runProcess({}).has_value());
    const auto killed = runProcess({"sh", "-c", "kill -TERM $$"});
    ASSERT_TRUE(killed.has_value());
    // A death by signal is reported the way shells do: SIGTERM is 15, so the status is 143.
    EXPECT_EQ(killed->exitStatus, 128 + SIGTERM);
}

TEST(Process, StartsDetachedInItsOwnSession) {
    const auto pid = startDetached({"sleep", "5"});
    ASSERT_TRUE(pid.has_value());
    // A session's id is the process id of its leader.
    EXPECT_EQ(getsid(*pid), *pid);
    kill(*pid, SIGTERM);
    EXPECT_FALSE(startDetached({"kelvane-no-such-program"}).has_value());
}

} // namespace
} // namespace core
