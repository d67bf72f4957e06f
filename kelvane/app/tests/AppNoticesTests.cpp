/*
 * Checks which conditions reach the user as desktop notifications and which text the status line
 * shows with them. Tests put the compositor, the settings file or the tray into a bad state before
 * launch(), because App looks at them while starting. Afterwards they compare the complete list of
 * sent notifications, so a repeated or extra one fails as well.
 */
#include "kelvane/app/control/StatusMenu.h"
#include "kelvane/app/tests/AppFixture.h"
#include "platform/core/Files.h"
#include "platform/desktop/status/testing/FakeStatusItem.h"

namespace kelvane::testing {
namespace {

using Sent = desktop::testing::FakeNotifications::Sent;

const std::string noCompositorText =
    "No compositing manager is running, so the winter weather stays invisible.";

TEST_F(AppTest, EachConditionIsNotifiedOncePerRun) {
    compositor.stop();
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::atOnce});
    // The compositor comes and goes twice, and the language change reports it again.
    compositor.start();
    compositor.stop();
    // English is already the language; setting it again still makes App report its conditions
    // anew.
    application.changeLanguage(Language::english);
    compositor.start();
    compositor.stop();
    // The compositor is absent at launch, at the language change and after two more stops, yet one
    // notification is sent. The status line is not limited this way and shows the text again.
    EXPECT_EQ(notifications.sent,
              (std::vector<Sent>{{"Kelvane cannot show anything", noCompositorText}}));
    EXPECT_EQ(application.statusLine().text(), noCompositorText);
}

TEST_F(AppTest, AShowerWithoutACompositorWaitsAndIsReportedOnceDrawn) {
    compositor.stop();
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::atOnce});
    EXPECT_EQ(application.statusLine().text(),
              "The snow shower is waiting for a compositing manager.");
    // The waiting shower needs no new request; the compositor's start alone changes the report.
    compositor.start();
    EXPECT_EQ(application.statusLine().text(), "Snow shower in progress.");
}

TEST_F(AppTest, ADamagedSettingsFileIsReportedWithWhereItsCopyIs) {
    // The closing brace is left out, so the file is not valid JSON.
    ASSERT_TRUE(core::writeFileAtomically(folder / "defaults.json", "{\"extent\": 4"));
    // Assigned to the existing member, which services was set up with, so that App meets the store
    // that found the damage.
    defaults = core::DefaultsStore(folder / "defaults.json");
    ASSERT_TRUE(defaults.damagedCopy().has_value());
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    const std::string text = "The settings file could not be read; it is kept as " +
                             defaults.damagedCopy()->string() +
                             ", and Kelvane starts with its default settings.";
    EXPECT_EQ(application.statusLine().text(), text);
    EXPECT_EQ(notifications.sent, (std::vector<Sent>{{"Kelvane's settings were damaged", text}}));
    // The copy holds the damaged text unchanged, so a user can still recover settings from it.
    EXPECT_EQ(core::readFile(*defaults.damagedCopy()).value(), "{\"extent\": 4");
}

TEST_F(AppTest, WithoutATrayTheNoticeSaysHowToReachKelvane) {
    // Has to be replaced before launch(), which copies services. The status item reports that
    // there is no tray at all.
    services.makeStatusItem = [](desktop::StatusItemHandlers handlers) {
        return std::make_unique<desktop::FakeStatusItem>(std::move(handlers),
                                                         desktop::TrayPresence::none);
    };
    App& application = launch(LaunchOptions{LaunchKind::byLoginLauncher, StartShower::no});
    application.changeLanguage(Language::english); // rebuilds the menu
    // Rebuilding the menu makes a second attempt at the icon, but the notice is still sent once.
    EXPECT_EQ(notifications.sent,
              (std::vector<Sent>{{"Kelvane has no icon in the panel", trayMissingNotice()}}));
}

TEST_F(AppTest, AnOrdinaryStartGetsNoNotice) {
    // Compositor, settings file and tray are left as the fixture provides them, and even a shower
    // at the start is no reason for a notice.
    launch(LaunchOptions{LaunchKind::byUser, StartShower::atOnce});
    EXPECT_TRUE(notifications.sent.empty());
}

} // namespace
} // namespace kelvane::testing
