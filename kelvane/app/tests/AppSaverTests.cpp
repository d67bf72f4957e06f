/*
 * Checks how the status menu and the settings window drive the screen saver part. Menu choices go
 * through a fake status item, window events through the owner kept by the fake window, and both
 * end in the counters and the preview of the fake saver. The launches pose as the login
 * launcher's, which installs nothing, so the calls counted come from the actions under test.
 */
#include "kelvane/app/control/StatusMenu.h"
#include "kelvane/app/tests/AppFixture.h"
#include "platform/desktop/status/testing/FakeStatusItem.h"

namespace kelvane::testing {
namespace {

class AppSaver : public AppTest {
protected:
    // Fills in the factory before a test calls launch(), so App makes its status item here and the
    // test keeps a way to reach it.
    AppSaver() {
        services.makeStatusItem = [this](desktop::StatusItemHandlers handlers) {
            auto item = std::make_unique<desktop::FakeStatusItem>(
                std::move(handlers), desktop::TrayPresence::systemTray);
            // Taken before the return hands ownership to App; the pointer is good as long as App
            // keeps this item.
            statusItem = item.get();
            return item;
        };
    }

    // Null until App has made its status item during launch().
    desktop::FakeStatusItem* statusItem = nullptr;
};

TEST_F(AppSaver, SaverSettingsInstallFirstAndReportBothFailures) {
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    saver->installResult = std::unexpected(core::Error("File exists: Kelvane.saver"));
    saver->openResult = std::unexpected(core::Error("XScreenSaver is not installed"));
    std::vector<std::string> shown;
    // Collects the texts in order, because two failures in a row would leave just the second one
    // to be read from the line.
    application.statusLine().setDisplay(
        [&shown](const std::string& text) { shown.push_back(text); });
    // Texts that arrived before the menu choice do not count.
    shown.clear();

    ASSERT_TRUE(statusItem->choose(statusAction::openSaverSettings));

    EXPECT_EQ(saver->installs, 1);
    // The settings are opened although the installation failed, and both errors are reported in
    // that order.
    EXPECT_EQ(saver->settingsOpened, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Could not install the screen saver: File exists: Kelvane.saver",
                         "XScreenSaver is not installed"}));
}

TEST_F(AppSaver, ThePreviewFollowsTheOptionsAndTheLanguageReachesTheSaver) {
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    ASSERT_TRUE(statusItem->choose(statusAction::showPreview));
    ASSERT_TRUE(saver->preview);
    // The preview opens with the options in force at that moment.
    EXPECT_EQ(saver->preview->options.density, application.weather().options().density);

    WeatherOptions denser = application.weather().options();
    denser.density = 0.95;
    application.applyOptions(denser);
    // The fake takes an update while a preview is shown, so the new density proves that App passed
    // it on.
    EXPECT_EQ(saver->preview->options.density, 0.95);

    const int syncs = saver->syncs;
    application.changeLanguage(Language::german);
    // The saver learns the language through one further sync.
    EXPECT_EQ(saver->syncs, syncs + 1);
}

TEST_F(AppSaver, TheSettingsWindowsSaverControlsReachTheSaver) {
    launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    const auto send = [this](std::string action, bool checked = false) {
        core::FormEvent event;
        event.action = std::move(action);
        event.checked = checked;
        // Goes through the owner that make() stored, the way a real window reports its controls.
        settings->owner->settingsEvent(event);
    };
    const int syncs = saver->syncs;
    send("changeSaverClock", true);
    EXPECT_TRUE(defaults.boolValue("kelvaneSaverClock"));
    // Storing the clock setting is not enough; the sync is what carries it to the saver.
    EXPECT_EQ(saver->syncs, syncs + 1);

    send("showPreview");
    EXPECT_TRUE(saver->preview);
    send("openSaverSettings");
    EXPECT_EQ(saver->settingsOpened, 1);
}

} // namespace
} // namespace kelvane::testing
