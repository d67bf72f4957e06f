/*
 * Follows the start-at-login checkbox from the fake login item to the settings window and the
 * status line. Tests set the item's status or the result of a change, then launch, switch or
 * activate. The checkbox shows the item's actual status and not the wish of the user, so a failed
 * change leaves it as it was.
 */
#include "kelvane/app/tests/AppFixture.h"

namespace kelvane::testing {
namespace {

using AppLoginItem = AppTest;

TEST_F(AppLoginItem, TheCheckboxShowsTheStatusFromTheStartAndAfterActivation) {
    loginItem->current = LoginItemStatus::enabled;
    launch();
    EXPECT_EQ(settings->shownLoginItem, OnOff::on);

    // Switched off in the desktop's start-up settings meanwhile.
    loginItem->current = LoginItemStatus::notRegistered;
    // Activation makes App read the status again; the change above reaches the checkbox through
    // it.
    workspace.activate();
    EXPECT_EQ(settings->shownLoginItem, OnOff::off);
}

TEST_F(AppLoginItem, SwitchingOnAndOffReportsAndShowsTheNewState) {
    App& application = launch();
    // The fake's result is success by default, so its status moves to enabled and the checkbox
    // follows.
    application.changeLoginItem(OnOff::on);
    EXPECT_EQ(application.statusLine().text(), "Kelvane will start at your next login.");
    EXPECT_EQ(settings->shownLoginItem, OnOff::on);

    application.changeLoginItem(OnOff::off);
    EXPECT_EQ(application.statusLine().text(), "Start at login is off.");
    EXPECT_EQ(settings->shownLoginItem, OnOff::off);
}

TEST_F(AppLoginItem, AFailedChangeIsReportedAndTheCheckboxSpringsBack) {
    loginItem->current = LoginItemStatus::notFound;
    loginItem->changeResult = core::failure("KelvaneLogin is missing from Kelvane's bundle");
    App& application = launch();
    application.changeLoginItem(OnOff::on);
    EXPECT_EQ(application.statusLine().text(),
              "Could not change the login setting: KelvaneLogin is missing from Kelvane's bundle");
    // The failed change left the status at notFound, which is shown as off.
    EXPECT_EQ(settings->shownLoginItem, OnOff::off);

    KelvaneLanguage::set(Language::german);
    // The sentence around the error is translated, while the error's own text is passed on
    // unchanged.
    application.changeLoginItem(OnOff::off);
    EXPECT_EQ(application.statusLine().text(),
              "Autostart konnte nicht geändert werden: KelvaneLogin is missing from Kelvane's "
              "bundle");
    KelvaneLanguage::set(Language::english);
}

} // namespace
} // namespace kelvane::testing
