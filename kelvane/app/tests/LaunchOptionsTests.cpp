#include "kelvane/app/LaunchOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvane {
namespace {

TEST(LaunchOptions, ReadsTheLoginAndShowerArguments) {
    struct Case {
        std::vector<std::string> arguments;
        LaunchOptions expected;
    };
    const Case cases[] = {
        {{}, {LaunchKind::byUser, StartShower::no}},
        {{"--kelvane-login"}, {LaunchKind::byLoginLauncher, StartShower::no}},
        {{"--shower"}, {LaunchKind::byUser, StartShower::atOnce}},
        {{"--shower", "--kelvane-login"}, {LaunchKind::byLoginLauncher, StartShower::atOnce}},
        {{"--kelvane-login=1", "-shower", "shower"}, {LaunchKind::byUser, StartShower::no}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(parseLaunchOptions(item.arguments), item.expected);
    }
}

} // namespace
} // namespace kelvane
