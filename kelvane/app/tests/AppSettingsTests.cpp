#include "kelvane/app/tests/AppFixture.h"

namespace kelvane::testing {
namespace {

class AppSettings : public AppTest {
protected:
    void send(std::string action, std::string identifier = {}) {
        core::FormEvent event;
        event.action = std::move(action);
        event.identifier = std::move(identifier);
        settings->owner->settingsEvent(event);
    }
    void send(core::FormEvent event) { settings->owner->settingsEvent(event); }

    const core::FormControl& control(std::string_view identifier) const {
        for (const core::FormControl& item : settings->form.controls) {
            if (item.identifier == identifier) {
                return item;
            }
        }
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
    event.item = menu[0];
    send(event);
    EXPECT_EQ(desklets->performed, std::vector<std::string>{"load"});
}

// The check marks change while the window stays built, from the window or from elsewhere.
TEST_F(AppSettings, TheDeskletsPullDownFollowsTheDeskletsMenu) {
    launch();
    desklets->entryTitle = "System load (shown)";
    core::FormEvent event;
    event.action = std::string(deskletAction::toggle);
    send(event);
    ASSERT_TRUE(settings->deskletMenu.has_value());
    EXPECT_EQ(settings->deskletMenu->at(0).title, "System load (shown)");

    desklets->entryTitle = "System load";
    desklets->menuChanged();
    EXPECT_EQ(settings->deskletMenu->at(0).title, "System load");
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
    const int shownBefore = settings->shown;
    core::FormEvent chosen;
    chosen.action = "changeLanguage";
    chosen.identifier = "language";
    chosen.selected = 0;
    send(chosen);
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

} // namespace
} // namespace kelvane::testing
