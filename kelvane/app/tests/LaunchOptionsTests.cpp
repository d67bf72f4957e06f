/*
 * Checks with a table of argument lists which launch kind, shower start and wallpaper request are
 * parsed from them.
 */
#include "kelvane/app/LaunchOptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvane {
namespace {

TEST(LaunchOptions, ReadsTheLoginShowerAndWallpaperArguments) {
    struct Case {
        std::vector<std::string> arguments;
        LaunchOptions expected;
    };
    // Names must match exactly: --kelvane-login=1, -shower and shower are ignored, so that row
    // gives the same result as no arguments. Rows without a third value expect the default
    // wallpaper request.
    const Case cases[] = {
        {{}, {LaunchKind::byUser, StartShower::no}},
        {{"--kelvane-login"}, {LaunchKind::byLoginLauncher, StartShower::no}},
        {{"--shower"}, {LaunchKind::byUser, StartShower::atOnce}},
        {{"--shower", "--kelvane-login"}, {LaunchKind::byLoginLauncher, StartShower::atOnce}},
        {{"--kelvane-login=1", "-shower", "shower", "--apply-wallpaper=1"},
         {LaunchKind::byUser, StartShower::no}},
        {{"--apply-wallpaper"}, {LaunchKind::byUser, StartShower::no, WallpaperRequest::apply}},
        {{"--kelvane-login", "--restore-wallpaper"},
         {LaunchKind::byLoginLauncher, StartShower::no, WallpaperRequest::restore}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(parseLaunchOptions(item.arguments), item.expected);
    }
}

} // namespace
} // namespace kelvane
