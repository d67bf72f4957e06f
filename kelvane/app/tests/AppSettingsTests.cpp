/*
 * Checks the settings window in both directions. Events go in through the owner that the fake
 * window received from App, and the results are read from the stored settings, the scenes, the
 * parts and the values App sent back. Most changes update the built window in place, while a
 * language change builds it anew. The last test walks through the whole form, so that a control
 * with an action cannot be added without a case for its effect.
 */
#include "kelvane/app/tests/AppFixture.h"
#include "kelvane/shared/KelvaneWalkSettings.h"

#include <functional>

namespace kelvane::testing {
namespace {

class AppSettings : public AppTest {
protected:
    // Requires a launched App, since the window has no owner before make(). Fields not given here
    // keep the defaults of the event.
    void send(std::string action, std::string identifier = {}) {
        core::FormEvent event;
        event.action = std::move(action);
        event.identifier = std::move(identifier);
        settings->owner->settingsEvent(event);
    }
    void send(core::FormEvent event) { settings->owner->settingsEvent(event); }

    // Returns the first control with this identifier. The reference points into the current form,
    // so it must be fetched again after the window has been rebuilt.
    const core::FormControl& control(std::string_view identifier) const {
        for (const core::FormControl& item : settings->form.controls) {
            if (item.identifier == identifier) {
                return item;
            }
        }
        // An exception ends the test with the name that was not found, where an empty result would
        // have to be checked by each caller.
        throw std::runtime_error("no control " + std::string(identifier));
    }
};

TEST_F(AppSettings, TheWindowIsBuiltAtLaunchFromTheStoredSettings) {
    ASSERT_TRUE(defaults.set("density", 40));
    ASSERT_TRUE(defaults.set("durationMin", 12.6));
    ASSERT_TRUE(defaults.set("kelvaneSledEnabled", true));
    launch();
    ASSERT_EQ(settings->made, 1);
    EXPECT_EQ(control("density").value, 40);
    // The field shows whole numbers, and 12.6 is rounded up to 13, not cut to 12.
    EXPECT_EQ(control("durationMin").text, "13");
    EXPECT_EQ(control("weatherButton").checked, false);
}

TEST_F(AppSettings, TheDeskletsPullDownIsTheDeskletsMenuAndHandsItsEntriesBack) {
    launch();
    const core::Menu& menu = control("desklets").menu;
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].title, "System load");
    core::FormEvent event;
    event.action = menu[0].action;
    // A pull-down sends the chosen entry along with its action, and App hands that entry on to the
    // desklets.
    event.item = menu[0];
    send(event);
    EXPECT_EQ(desklets->performed, std::vector<std::string>{"load"});
}

// The check marks change while the window stays built, from the window or from elsewhere.
TEST_F(AppSettings, TheDeskletsPullDownFollowsTheDeskletsMenu) {
    launch();
    // Changes what the fake offers without telling App, so the new title can reach the window only
    // through the event below.
    desklets->entryTitle = "System load (shown)";
    core::FormEvent event;
    event.action = std::string(deskletAction::toggle);
    send(event);
    ASSERT_TRUE(settings->deskletMenu.has_value());
    // Read from the update and not from the form, which still holds the menu it was built with.
    EXPECT_EQ(settings->deskletMenu->at(0).title, "System load (shown)");

    desklets->entryTitle = "System load";
    // Stands for a change that did not begin in the window: the part itself calls App.
    desklets->menuChanged();
    EXPECT_EQ(settings->deskletMenu->at(0).title, "System load");
    // The window was built once, at launch; both menus were put into it in place.
    EXPECT_EQ(settings->made, 1);
}

TEST_F(AppSettings, TheButtonsBringAndStopTheWeather) {
    App& application = launch();
    send("snowNow");
    EXPECT_TRUE(scene(0).isActive());
    EXPECT_TRUE(scene(0).snowfall());
    send("stopWeather");
    EXPECT_FALSE(application.anySceneActive());
}

TEST_F(AppSettings, ASliderStoresItsValueAndReachesTheRunningScenes) {
    launch();
    core::FormEvent moved;
    moved.action = "sliderChanged";
    moved.identifier = "density";
    moved.value = 35;
    send(moved);
    EXPECT_EQ(defaults.doubleValue("density"), 35);
    // The slider and the store count in percent, the scenes in fractions, so 35 becomes 0.35.
    EXPECT_DOUBLE_EQ(scene(0).options().density, 0.35);
    EXPECT_DOUBLE_EQ(scene(1).options().density, 0.35);
}

TEST_F(AppSettings, ATimingFieldIsClampedAndBothFieldsShowWholeNumbers) {
    launch();
    core::FormEvent typed;
    typed.action = "timingChanged";
    typed.identifier = "durationMin";
    typed.text = "90,4";
    send(typed);
    // Above the maximum of 65: the pair is put in order.
    EXPECT_EQ(settings->controlTexts["durationMin"], "65");
    EXPECT_EQ(settings->controlTexts["durationMax"], "90");
}

TEST_F(AppSettings, TheLanguagePopupRebuildsTheWindowInGermanAndShowsIt) {
    launch();
    // A launch by the user has already shown the window, so the count goes on from there.
    const int shownBefore = settings->shown;
    core::FormEvent chosen;
    chosen.action = "changeLanguage";
    chosen.identifier = "language";
    chosen.selected = 0;
    send(chosen);
    // Once at launch and once for the new language, because the texts of a built window stay as
    // they are.
    EXPECT_EQ(settings->made, 2);
    EXPECT_EQ(settings->shown, shownBefore + 1);
    EXPECT_EQ(control("weatherButton").text, "Automatisches Winterwetter (⌃⌥W)");
    EXPECT_EQ(control("language").selected, 0);
}

TEST_F(AppSettings, TheStatusLineAndTheAutomaticCheckboxFollowInPlace) {
    App& application = launch();
    send("toggleAutomatic");
    EXPECT_EQ(settings->shownAutomatic, OnOff::on);
    application.statusLine().show("hello");
    EXPECT_EQ(settings->status, "hello");
}

// Each control that carries an action, sent as the window sends it, does what it shows.
TEST_F(AppSettings, EveryControlWithAnActionReachesItsHandler) {
    std::vector<desktop::TextAlert> alerts;
    // Set before launch(), which copies services, so that the alert lands in the list.
    services.runAlert = [&alerts](const desktop::TextAlert& alert) { alerts.push_back(alert); };
    App& application = launch();
    using Sent = const core::FormEvent&;
    // Makes a check that the setting under this key now equals the state the event carried.
    const auto stored = [this](const char* key) {
        return [this, key](Sent sent) { return defaults.boolValue(key) == sent.checked; };
    };
    const auto storedNumber = [this](Sent sent) {
        return defaults.doubleValue(sent.identifier) == sent.value;
    };
    // A text counts as shown if it has come since the map was cleared, just before the event.
    const auto shownText = [this](Sent sent) {
        return settings->controlTexts.contains(sent.identifier);
    };
    const auto recording = [this](Sent sent) { return hotKeys->recorded == sent.identifier; };
    // Holds the text by value, because the check runs long after this call has returned.
    const auto status = [this](std::string text) {
        return [this, text](Sent) { return settings->status == text; };
    };
    // Keyed by the control's identifier, or its text where it has none.
    const std::map<std::string_view, std::function<bool(Sent)>> reached{
        {"language", [&](Sent) { return settings->made == 2; }},
        {"weatherButton", [&](Sent) { return application.weather().automatic(); }},
        {"Snow", [&](Sent) { return scene(0).snowfall(); }},
        {"Snow clouds", [&](Sent) { return scene(0).isActive() && !scene(0).snowfall(); }},
        {"Stop", [&](Sent) { return !application.anySceneActive(); }},
        {"extent", storedNumber},
        {"density", storedNumber},
        {"intensity", storedNumber},
        {"wind", storedNumber},
        {"Keep snow between showers", stored("retain")},
        {"durationMin", shownText},
        {"durationMax", shownText},
        {"pauseMin", shownText},
        {"pauseMax", shownText},
        // Outside a bundle there are no wallpapers to apply, and none were recorded.
        {"Apply wallpaper", status("Could not set the wallpaper on 2 display(s).")},
        {"Restore wallpaper", status("Could not restore any wallpapers.")},
        {"Saver preview", [&](Sent) { return saver->preview.has_value(); }},
        {"automatic", recording},
        {"toggle", recording},
        {"Winter walk with dog", stored(KelvaneWalkSettings::key)},
        {"Reindeer sled", stored(KelvaneWalkSettings::sledKey)},
        {"Clock in screen saver", stored(KelvaneWalkSettings::clockKey)},
        {"About & license …", [&](Sent) { return alerts.size() == 1; }},
        {"loginButton", [&](Sent) { return loginItem->current == LoginItemStatus::enabled; }},
        {"dockPermissionButton", [&](Sent) { return dock->accessRequests == 1; }},
        {"Screen saver settings …", [&](Sent) { return saver->settingsOpened == 1; }},
    };
    // A copy, because the language control rebuilds the window during the loop and replaces the
    // form; a loop over the form itself would be left with dangling references.
    const std::vector<core::FormControl> controls = settings->form.controls;
    std::size_t sentCount = 0;
    for (const core::FormControl& item : controls) {
        if (item.action.empty()) {
            continue;
        }
        // Both strings belong to the copied controls, so the view stays valid for the whole pass.
        const std::string_view key = item.identifier.empty() ? item.text : item.identifier;
        const auto check = reached.find(key);
        // Stops at a control without a case, so a new control needs an entry above.
        ASSERT_NE(check, reached.end()) << key << " has no case";
        core::FormEvent event;
        event.action = item.action;
        event.identifier = item.identifier;
        // Turns the shown state round, so a handler that does nothing leaves the setting different
        // from the event.
        event.checked = !item.checked;
        // The language popup sends its present choice, so the window is rebuilt in English and the
        // texts expected above still match.
        event.selected = item.selected;
        // Moves the value away from the one shown; a slider at 40 sends 47, which the store must
        // then hold.
        event.value = item.value + 7;
        event.text = "30";
        // Clears the traces of earlier controls, so that a check cannot pass on their account.
        settings->controlTexts.clear();
        settings->status.clear();
        send(event);
        EXPECT_TRUE(check->second(event)) << key << " sent " << item.action;
        ++sentCount;
    }
    // The loop has proved that each control has a case; equal numbers show the reverse, that no
    // case is left over.
    EXPECT_EQ(sentCount, reached.size()) << "a case for a control the window no longer has";
}

} // namespace
} // namespace kelvane::testing
