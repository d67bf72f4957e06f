/*
 * Checks the settings window as plain data: where its controls sit, which action each one triggers
 * and how a given state appears in them. Each test sets the language, builds a form from a
 * SettingsFormState and looks controls up in it. No window is opened, so the expectations concern
 * the form description alone.
 */
#include "kelvane/app/control/SettingsForm.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

using core::FormControl;
using core::FormControlKind;
using core::FormFrame;

// Labels are found by their visible text, other controls by their identifier, and the first match
// in form order wins. The pointer leads into the form, which must stay alive while it is used.
// Null means that nothing matched.
const FormControl* find(const core::Form& form, std::string_view text) {
    const auto found = std::ranges::find_if(form.controls, [&](const FormControl& control) {
        return control.text == text || control.identifier == text;
    });
    return found == form.controls.end() ? nullptr : &*found;
}

class SettingsFormTests : public ::testing::Test {
protected:
    // Puts the global language back after each test, even one that an ASSERT ended early.
    void TearDown() override { KelvaneLanguage::set(Language::english); }
};

TEST_F(SettingsFormTests, EveryControlSitsAtItsFrameWithItsAction) {
    KelvaneLanguage::set(Language::english);
    struct Case {
        std::string_view text;
        FormFrame frame;
        std::string_view action;
    };
    // Entries with an empty action are those that trigger nothing themselves, such as labels. The
    // texts are the English ones, so the lookup depends on the language set above.
    const Case cases[] = {
        {"Winter weather", {22, 18, 250, 30}, ""},
        {"language", {366, 18, 136, 30}, "changeLanguage"},
        {"weatherButton", {22, 59, 470, 24}, "toggleAutomatic"},
        {"Snow", {20, 91, 110, 30}, "snowNow"},
        {"Snow clouds", {136, 91, 138, 30}, "cloudsNow"},
        {"Stop", {280, 91, 105, 30}, "stopWeather"},
        {"Wind strength", {22, 236, 171, 24}, ""},
        {"wind", {194, 235, 302, 24}, "sliderChanged"},
        {"Keep snow between showers", {22, 267, 470, 24}, "retainChanged"},
        {"Pause in seconds", {22, 332, 171, 24}, ""},
        {"pauseMax", {296, 332, 80, 24}, "timingChanged"},
        {"Apply wallpaper", {18, 370, 170, 30}, "applyWallpaper"},
        {"Restore wallpaper", {190, 370, 178, 30}, "restoreWallpaper"},
        {"Saver preview", {370, 370, 132, 30}, "showPreview"},
        {"desklets", {22, 407, 160, 28}, ""},
        {"Screen saver settings …", {194, 406, 307, 30}, "openSaverSettings"},
        {"About & license …", {348, 443, 154, 30}, "showLicense"},
        {"Winter walk with dog", {22, 445, 290, 24}, "changeWalk"},
        {"Reindeer sled", {22, 473, 290, 24}, "changeSled"},
        {"Clock in screen saver", {318, 473, 190, 24}, "changeSaverClock"},
        {"Start at login", {22, 506, 470, 24}, "changeLoginItem"},
        {"dockPermissionButton", {18, 534, 196, 30}, "requestDockAccess"},
        {"dockStatus", {222, 539, 276, 24}, ""},
        {"toggle", {312, 568, 190, 30}, "recordShortcut"},
        {"message", {22, 608, 475, 24}, ""},
    };
    const core::Form form = settingsForm({});
    EXPECT_EQ(form.title, "Kelvane");
    EXPECT_EQ(form.width, 520);
    EXPECT_EQ(form.height, 641);
    for (const Case& item : cases) {
        const FormControl* control = find(form, item.text);
        // Without this stop a missing control would be dereferenced in the next lines; the text
        // tells which one it was.
        ASSERT_NE(control, nullptr) << item.text;
        EXPECT_EQ(control->frame, item.frame) << item.text;
        EXPECT_EQ(control->action, item.action) << item.text;
    }
}

TEST_F(SettingsFormTests, ShowsTheStoredStateInTheCurrentLanguage) {
    KelvaneLanguage::set(Language::german);
    SettingsFormState state;
    state.automatic = true;
    state.shortcuts.automaticWeatherTitle = "Automatisches Winterwetter (⌃⌥⌘W)";
    state.shortcuts.automaticWeatherTooltip = "⌃⌥⇧W schaltet alle Desktop-Effekte ein oder aus.";
    state.shortcuts.buttonTitles = {{"automatic", "⌃⌥⌘W"}, {"toggle", "⌃⌥⇧W"}};
    // The order is extent, density, intensity, wind, so the 40 belongs to density. The zero for
    // wind lies within its slider's range, while extent starts at 10.
    state.sliders = {70, 40, 65, 0};
    // The fractions tell rounding from cutting off: 25.4 shows as 25 and 64.6 as 65, where cutting
    // off would give 64.
    state.timing = TimingBounds{25.4, 64.6, 120, 360};
    state.sled = true;
    const core::Form form = settingsForm(state);

    const FormControl* weather = find(form, "weatherButton");
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->text, "Automatisches Winterwetter (⌃⌥⌘W)");
    EXPECT_TRUE(weather->checked);
    EXPECT_EQ(weather->tooltip, "⌃⌥⇧W schaltet alle Desktop-Effekte ein oder aus.");
    // This text comes from the entry of buttonTitles with the same key as the button's identifier.
    EXPECT_EQ(find(form, "toggle")->text, "⌃⌥⇧W");
    EXPECT_EQ(find(form, "language")->selected, 0);
    EXPECT_EQ(find(form, "density")->value, 40);
    EXPECT_EQ(find(form, "extent")->minimum, 10);
    EXPECT_EQ(find(form, "wind")->minimum, 0);
    EXPECT_EQ(find(form, "durationMin")->text, "25") << "whole numbers";
    EXPECT_EQ(find(form, "durationMax")->text, "65");
    EXPECT_EQ(find(form, "durationMax")->accessibleName, "Dauer in Sekunden, Maximum");
    // The lookup by German text also proves the translation, since a label in another language
    // would not be found. The sled was switched on in the state, the walk was left at its default.
    EXPECT_TRUE(find(form, "Rentierschlitten")->checked);
    EXPECT_FALSE(find(form, "Winterspaziergang mit Hund")->checked);
    EXPECT_EQ(find(form, "dockPermissionButton")->visibility, core::Visibility::hidden);
}

} // namespace
} // namespace kelvane
