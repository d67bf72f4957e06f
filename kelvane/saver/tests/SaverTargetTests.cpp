/*
 * Feeds argument lists and a made-up environment to saverTarget and checks the window it picks or
 * that it refuses. The environment goes in as a lookup function, so the tests need not change the
 * variables of the process.
 */
#include "kelvane/saver/SaverTarget.h"

#include <gtest/gtest.h>
#include <map>

namespace kelvane {
namespace {

core::EnvironmentLookup environmentOf(std::map<std::string, std::string> variables) {
    // Captured by copy, because the lookup is called after this function has returned.
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
}

// Two different absences: no daemonWindow leaves the variable unset, while no expected value means
// the call succeeds without a window id.
struct TargetCase {
    std::vector<std::string> arguments;
    std::optional<std::string> daemonWindow;
    std::optional<std::uint64_t> expected;
};

TEST(SaverTarget, ChoosesTheGivenWindowThenTheDaemonsThenTheRoot) {
    // Bare digits differ by source: the daemon's 2A00007 is read as hexadecimal, the argument
    // 4194311 as decimal, which equals 0x400007.
    const std::vector<TargetCase> cases = {
        {{}, std::nullopt, std::nullopt},
        {{"--root"}, std::nullopt, std::nullopt},
        {{"-root"}, "0x2a00007", 0x2a00007},
        {{"--root"}, "2A00007", 0x2a00007},
        {{"--window-id", "4194311"}, "0x2a00007", 4194311},
        {{"-window-id", "0x400007"}, std::nullopt, 0x400007},
        {{"--root", "--window-id", "0X400007"}, std::nullopt, 0x400007},
    };
    for (const TargetCase& testCase : cases) {
        std::map<std::string, std::string> variables;
        if (testCase.daemonWindow) {
            variables["XSCREENSAVER_WINDOW"] = *testCase.daemonWindow;
        }
        const auto target = saverTarget(testCase.arguments, environmentOf(variables));
        ASSERT_TRUE(target) << testCase.arguments.size();
        EXPECT_EQ(target->window, testCase.expected) << testCase.daemonWindow.value_or("");
    }
}

TEST(SaverTarget, RejectsUnknownArgumentsAndBadWindowIds) {
    const std::vector<std::vector<std::string>> invalid = {
        {"--window"},          {"--window-id"},         {"--window-id", "0"},
        {"--window-id", ""},   {"--window-id", "12ab"}, {"--window-id", "0x"},
        {"--window-id", "-5"}, {"--fullscreen"},
    };
    for (const auto& arguments : invalid) {
        EXPECT_FALSE(saverTarget(arguments, environmentOf({}))) << arguments.back();
    }
    // A bad daemon value is an error too, not a reason to fall back to the root.
    EXPECT_FALSE(saverTarget({}, environmentOf({{"XSCREENSAVER_WINDOW", "window"}})));
}

} // namespace
} // namespace kelvane
