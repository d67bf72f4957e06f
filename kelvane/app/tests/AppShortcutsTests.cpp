/*
 * Drives the app through a fake hot key service and reads the results back from the status line,
 * the settings fake and the menu of a fake status item. The fixture sets its status item factory
 * in the constructor, before a test calls launch(), and toggleItemTitle() reads the menu of the
 * item built there. When shortcuts change, a test first alters the recording or stored state and
 * then fires textsChanged, which brings the new texts to the menu and the settings.
 */
#include "kelvane/app/control/KelvaneShortcut.h"
#include "kelvane/app/control/StatusMenu.h"
#include "kelvane/app/tests/AppFixture.h"
#include "platform/desktop/status/testing/FakeStatusItem.h"

namespace kelvane::testing {
namespace {

class AppShortcuts : public AppTest {
protected:
    AppShortcuts() {
        services.makeStatusItem = [this](desktop::StatusItemHandlers handlers) {
            auto item = std::make_unique<desktop::FakeStatusItem>(std::move(handlers));
            // Ownership goes to the caller with the returned pointer. This copy only observes the
            // item, so it is null until the app has asked for one.
            statusItem = item.get();
            return item;
        };
    }

    std::string toggleItemTitle() const {
        for (const core::MenuItem& item : statusItem->menu()) {
            if (item.action == statusAction::toggleWeather) {
                return item.title;
            }
        }
        return {};
    }

    desktop::FakeStatusItem* statusItem = nullptr;
};

TEST_F(AppShortcuts, TheShortcutsToggleTheWeatherAndTheAutomaticMode) {
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    ASSERT_EQ(hotKeys->installs, 1);

    hotKeys->actions.toggleWeather();
    scheduler.advance(0.1);
    EXPECT_TRUE(application.weather().automatic());
    EXPECT_TRUE(application.anySceneActive());
    // The second press is checked without advancing the scheduler, because switching off takes
    // effect at once.
    hotKeys->actions.toggleWeather();
    EXPECT_FALSE(application.weather().automatic());
    EXPECT_FALSE(application.anySceneActive());

    hotKeys->actions.toggleAutomatic();
    EXPECT_TRUE(defaults.boolValue("automatic"));
    hotKeys->actions.showStatus("Could not register ⌃⌥W.");
    EXPECT_EQ(application.statusLine().text(), "Could not register ⌃⌥W.");
}

TEST_F(AppShortcuts, TheMenuAndTheSettingsShowTheToggleShortcutAsItChanges) {
    launch();
    EXPECT_EQ(toggleItemTitle(), "Toggle winter weather (⌃⌥⇧W)");

    hotKeys->recordShortcut("toggle");
    hotKeys->actions.textsChanged();
    ASSERT_TRUE(settings->shownShortcutTexts);
    EXPECT_EQ(settings->shownShortcutTexts->buttonTitles.at("toggle"), "Press keys …");

    // Saving nullopt records that the action has no shortcut: the default keys must not come back
    // in the title.
    ASSERT_TRUE(KelvaneShortcut::save(defaults, std::nullopt, "toggle"));
    hotKeys->cancelRecording();
    hotKeys->actions.textsChanged();
    EXPECT_EQ(toggleItemTitle(), "Toggle winter weather");
    EXPECT_EQ(settings->shownShortcutTexts->buttonTitles.at("toggle"), "On/off: –");
}

TEST_F(AppShortcuts, ALanguageChangeRegistersTheShortcutsAgain) {
    App& application = launch();
    application.changeLanguage(Language::german);
    EXPECT_EQ(hotKeys->registrations, 1);
    EXPECT_EQ(settings->shownShortcutTexts->buttonTitles.at("automatic"), "Automatik: ⌃⌥W");
    EXPECT_EQ(toggleItemTitle(), "Winterwetter ein/aus (⌃⌥⇧W)");
    application.changeLanguage(Language::english);
}

} // namespace
} // namespace kelvane::testing
