/*
 * Checks that a chosen menu item runs the handler registered for its action, first with plain
 * handlers and then with the real status menu wired to weather control. In the second test a
 * choice passes from the menu through MenuActions to WeatherControl, and its effect is read from
 * the recording targets.
 */
#include "kelvane/app/control/MenuActions.h"
#include "kelvane/app/control/StatusMenu.h"
#include "kelvane/app/control/tests/RecordingTargets.h"
#include "kelvane/shared/KelvaneLanguage.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(MenuActions, DispatchesByActionAndRefusesUnknownOnes) {
    MenuActions actions;
    std::vector<std::string> arguments;
    actions.on("toggle:", [&](const core::MenuItem& item) { arguments.push_back(item.argument); });
    core::MenuItem load = core::commandItem("Load", "toggle:");
    load.argument = "load";

    EXPECT_TRUE(actions.dispatch(load));
    EXPECT_EQ(arguments, std::vector<std::string>{"load"});
    EXPECT_FALSE(actions.dispatch(core::commandItem("About", "showLicense")));

    int replaced = 0;
    // Registering the same action again replaces the first handler, which is why the list of
    // arguments stays at one entry below.
    actions.onCommand("toggle:", [&] { ++replaced; });
    EXPECT_TRUE(actions.dispatch(load));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(arguments.size(), 1u);
}

TEST(MenuActions, TheStatusMenusWeatherEntriesReachWeatherControl) {
    KelvaneLanguage::set(Language::english);
    core::testing::TemporaryFolder folder;
    core::DefaultsStore store(folder / "defaults.json");
    core::ManualScheduler scheduler;
    core::SeededRandomSource random(3);
    testing::RecordingTargets targets(scheduler);
    WeatherControl weather(store, scheduler, random, targets);
    weather.registerDefaults();
    weather.updateOptions();
    MenuActions actions;
    connectWeatherActions(actions, weather);
    const core::Menu menu = buildStatusMenu({});
    // The found item is dereferenced unchecked, so use this only with actions that the menu
    // contains.
    const auto choose = [&](std::string_view action) {
        return actions.dispatch(*core::findMenuItem(menu, action));
    };

    ASSERT_TRUE(choose(statusAction::snowNow));
    // Stops the test if no shower was started, before the first entry is read.
    ASSERT_EQ(targets.showers.size(), 1u);
    EXPECT_EQ(targets.showers[0].precipitation, Precipitation::snow);
    ASSERT_TRUE(choose(statusAction::cloudsNow));
    EXPECT_EQ(targets.showers[1].precipitation, Precipitation::cloudsOnly);
    // The shower from the line above still runs, so the weather is not calm and the toggle clears
    // it instead of starting the automatic mode. That leaves the mode off, and the next choice
    // turns it on.
    ASSERT_TRUE(choose(statusAction::toggleWeather));
    EXPECT_FALSE(targets.active) << "a running shower is cleared";
    ASSERT_TRUE(choose(statusAction::toggleAutomatic));
    EXPECT_TRUE(weather.automatic());
    EXPECT_FALSE(choose(statusAction::showPreview)) << "not connected here";
}

} // namespace
} // namespace kelvane
