/*
 * Checks how the command line selects the launch mode and when reopening activates the app.
 */
#include "tockwell/native/LaunchMode.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

TEST(LaunchMode, OnlyExactDeskletSwitchesCount) {
    EXPECT_EQ(launchModeFromArguments({"Tockwell"}), LaunchMode::normal);
    EXPECT_EQ(launchModeFromArguments({"Tockwell", "--desklet"}), LaunchMode::desklet);
    // The switch may stand anywhere after the program name, and unknown arguments before it are
    // passed over.
    EXPECT_EQ(launchModeFromArguments({"Tockwell", "-x", "--kelvane-desklet"}),
              LaunchMode::desklet);
    // A value, other capitals or missing dashes each make it a different argument.
    EXPECT_EQ(launchModeFromArguments({"Tockwell", "--desklet=1", "--DESKLET", "desklet"}),
              LaunchMode::normal);
}

TEST(ReopenRule, ActivatesOnlyADeskletLaunchAfterMoreThanTwoSeconds) {
    EXPECT_FALSE(reopenActivates(LaunchMode::desklet, 1.0));
    // The limit itself does not count: 2.0 is refused and 2.001 accepted.
    EXPECT_FALSE(reopenActivates(LaunchMode::desklet, 2.0));
    EXPECT_TRUE(reopenActivates(LaunchMode::desklet, 2.001));
    EXPECT_FALSE(reopenActivates(LaunchMode::normal, 30.0));
}

} // namespace
} // namespace tockwell
