/*
 * Chooses entries from a fake status item's menu and checks what the app does in response, from
 * starting snow to quitting. A choice travels from the fake through the handlers the app gave it,
 * and its effects are read from the scenes, windows, status line and the other fakes. The menu is
 * built at launch and again after a choice, a desklet change or a language change. Replaced
 * services have to be in place before launch() wherever the app uses them while starting.
 */
#include "kelvane/app/control/StatusMenu.h"
#include "kelvane/app/tests/AppFixture.h"
#include "platform/desktop/status/testing/FakeStatusItem.h"

namespace kelvane::testing {
namespace {

class AppStatusMenu : public AppTest {
protected:
    AppStatusMenu() {
        services.makeStatusItem = [this](desktop::StatusItemHandlers handlers) {
            auto item = std::make_unique<desktop::FakeStatusItem>(std::move(handlers), presence);
            statusItem = item.get();
            return item;
        };
        // Counting the request lets the test process go on after the quit entry is chosen.
        services.quit = [this] { ++quitRequests; };
    }

    // Read when the app asks for its status item, so a test that needs another value sets it
    // before launch().
    desktop::TrayPresence presence = desktop::TrayPresence::systemTray;
    desktop::FakeStatusItem* statusItem = nullptr;
    int quitRequests = 0;
};

TEST_F(AppStatusMenu, SnowFromTheMenuStartsAShowerOnEveryScreen) {
    App& application = launch();
    ASSERT_TRUE(statusItem);
    EXPECT_EQ(statusItem->menuBuilds(), 1);
    ASSERT_TRUE(statusItem->choose(statusAction::snowNow));
    EXPECT_TRUE(scene(0).isActive());
    EXPECT_TRUE(scene(1).isActive());
    EXPECT_TRUE(application.isAnimating());
    EXPECT_EQ(application.statusLine().text(), "Snow shower in progress.");

    // The same entry that turns the weather on also ends a shower that is already running.
    ASSERT_TRUE(statusItem->choose(statusAction::toggleWeather));
    EXPECT_FALSE(application.anySceneActive());
    EXPECT_FALSE(windows.windows()[0]->visible);
}

TEST_F(AppStatusMenu, TheDeskletSubmenuComesFromTheDeskletsAndHandsItsEntriesBack) {
    launch();
    const core::MenuItem* entry = core::findMenuItem(statusItem->menu(), deskletAction::toggle);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->title, "System load");

    desklets->entryTitle = "Load";
    ASSERT_TRUE(statusItem->choose(deskletAction::toggle));
    EXPECT_EQ(desklets->performed, std::vector<std::string>{"load"});
    // The check marks may have changed, so the menu is built again.
    EXPECT_EQ(core::findMenuItem(statusItem->menu(), deskletAction::toggle)->title, "Load");

    // Here no entry is chosen: the desklets report the change themselves through the callback the
    // app has set, and that alone must rebuild the menu.
    desklets->entryTitle = "Hidden from its card";
    ASSERT_TRUE(desklets->menuChanged);
    desklets->menuChanged();
    EXPECT_EQ(core::findMenuItem(statusItem->menu(), deskletAction::toggle)->title,
              "Hidden from its card");
}

TEST_F(AppStatusMenu, QuitAsksTheMainLoopToEnd) {
    launch();
    ASSERT_TRUE(statusItem->choose(statusAction::quit));
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(AppStatusMenu, AboutOpensTheLicenceAlert) {
    // The service keeps a reference to this local list, so no alert may run after the test body
    // has ended.
    std::vector<desktop::TextAlert> alerts;
    services.runAlert = [&alerts](const desktop::TextAlert& alert) { alerts.push_back(alert); };
    launch();
    ASSERT_TRUE(statusItem->choose(statusAction::showLicense));
    ASSERT_EQ(alerts.size(), 1U);
    // The tests run outside Kelvane's bundle: no version, and the licence cannot be found.
    EXPECT_EQ(alerts[0].heading, "Kelvane ");
    EXPECT_EQ(alerts[0].text, "The license file could not be loaded.");
    EXPECT_EQ(alerts[0].textAccessibleName, "MIT License text");
    EXPECT_EQ(alerts[0].textWidthPoints, 468);
    EXPECT_EQ(alerts[0].textHeightPoints, 250);
}

TEST_F(AppStatusMenu, WithoutAnyTrayTheStatusLineSaysHowToReachKelvane) {
    presence = desktop::TrayPresence::none;
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    EXPECT_EQ(application.statusLine().text(), trayMissingNotice());
}

TEST_F(AppStatusMenu, ALanguageChangeRebuildsTheMenuInThatLanguage) {
    App& application = launch();
    ASSERT_EQ(statusItem->menuBuilds(), 1);
    const std::string englishTitle = statusItem->menu().at(0).title;

    application.changeLanguage(Language::german);

    // One build comes from launch and one from the language change, so a second rebuild for the
    // same change would fail here.
    EXPECT_EQ(statusItem->menuBuilds(), 2);
    EXPECT_NE(statusItem->menu().at(0).title, englishTitle);
    EXPECT_EQ(application.statusLine().text(), "Sprache: Deutsch.");
    EXPECT_EQ(defaults.stringValue("kelvaneLanguage"), "de");
    EXPECT_EQ(desklets->languageRefreshes, 1);
}

TEST_F(AppStatusMenu, WhatTheDockPartMeasuresReachesTheMenuTheToolTipAndTheSettings) {
    launch();
    // The number of measurements at launch is left open; only the growth by exactly one when the
    // menu opens is fixed.
    const int measuredAtLaunch = dock->geometryRefreshes;
    EXPECT_GT(measuredAtLaunch, 0);
    EXPECT_FALSE(statusItem->choose(statusAction::requestDockAccess)) << "hidden while measurable";
    EXPECT_EQ(dock->geometryRefreshes, measuredAtLaunch + 1) << "opening the menu measures";

    // No refresh is called after this change. Choosing an entry opens the menu, which measures
    // again, so the access entry is already visible within that same choice.
    dock->state = DockState{"Dock snow needs access to the X display.", DockStatusTone::warning,
                            core::Visibility::shown, "Kelvane – Dock snow needs permission"};
    ASSERT_TRUE(statusItem->choose(statusAction::requestDockAccess));
    EXPECT_EQ(dock->accessRequests, 1);
    EXPECT_EQ(statusItem->toolTip(), "Kelvane – Dock snow needs permission");
    EXPECT_EQ(settings->dockState, dock->state);
}

} // namespace
} // namespace kelvane::testing
