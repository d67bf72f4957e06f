/*
 * Builds the settings window as a list of controls with fixed frames, filled from one
 * SettingsFormState. settingsForm() creates the form and passes its control vector to one helper
 * per group of rows, each of which appends finished controls. The small builders at the top fill
 * in the parts that controls have in common, and the helpers add the rest. Nothing is stored or
 * read back here: a control carries an action name for its events and, where it has to be told
 * apart or found again, an identifier.
 */
#include "kelvane/app/control/SettingsForm.h"

#include "kelvane/shared/KelvaneLanguage.h"

#include <cmath>

namespace kelvane {
namespace {

using core::FormControl;
using core::FormControlKind;
using core::FormFrame;

// Base of the other builders. Controls without an action, such as labels, leave the last argument
// out and get an empty action string; fields not set here keep FormControl's own defaults.
FormControl control(FormControlKind kind, FormFrame frame, std::string text,
                    std::string_view action = {}) {
    FormControl made;
    made.kind = kind;
    made.frame = frame;
    made.text = std::move(text);
    made.action = std::string(action);
    return made;
}

FormControl label(FormFrame frame, std::string text) {
    return control(FormControlKind::label, frame, std::move(text));
}

FormControl button(FormFrame frame, std::string text, std::string_view action) {
    return control(FormControlKind::button, frame, std::move(text), action);
}

FormControl checkbox(FormFrame frame, std::string text, bool on, std::string_view action) {
    FormControl made = control(FormControlKind::checkbox, frame, std::move(text), action);
    made.checked = on;
    return made;
}

void addHeader(std::vector<FormControl>& controls) {
    FormControl heading = label({22, 18, 250, 30}, kelvaneText("Winterwetter", "Winter weather"));
    heading.fontSize = 23;
    heading.semibold = true;
    // push_back copies the control, so each property has to be set before this call; a later
    // change to the local variable would not reach the form.
    controls.push_back(heading);
    controls.push_back(label({280, 24, 85, 24}, kelvaneText("Sprache", "Language")));
    FormControl language =
        control(FormControlKind::popup, {366, 18, 136, 30}, {}, settingsAction::changeLanguage);
    language.items = {"Deutsch", "English"};
    // The selection is an index into items, so the order of the two languages above and this
    // choice must change together: 0 is Deutsch, 1 is English.
    language.selected = KelvaneLanguage::english() ? 1 : 0;
    language.accessibleName = kelvaneText("Sprache", "Language");
    language.identifier = "language";
    controls.push_back(language);
}

void addWeather(std::vector<FormControl>& controls, const SettingsFormState& state) {
    FormControl weather = checkbox({22, 59, 470, 24}, state.shortcuts.automaticWeatherTitle,
                                   state.automatic, settingsAction::toggleAutomatic);
    weather.identifier = settingsControl::weather;
    // The tooltip is absent while the "toggle" shortcut has no stored combination; the control
    // then gets an empty text.
    weather.tooltip = state.shortcuts.automaticWeatherTooltip.value_or("");
    controls.push_back(weather);
    controls.push_back(
        button({20, 91, 110, 30}, kelvaneText("Schnee", "Snow"), settingsAction::snowNow));
    controls.push_back(button({136, 91, 138, 30}, kelvaneText("Schneewolken", "Snow clouds"),
                              settingsAction::cloudsNow));
    controls.push_back(
        button({280, 91, 105, 30}, kelvaneText("Beenden", "Stop"), settingsAction::stopWeather));
}

void addSliders(std::vector<FormControl>& controls, const SettingsFormState& state) {
    // Labels, minimums, sliderSettings and state.sliders are parallel lists: one index selects the
    // same slider in all four, so a reordering must be made in each of them.
    const std::array<std::string, 4> labels{
        kelvaneText("Wolkenausdehnung", "Cloud coverage"),
        kelvaneText("Wolkendichte", "Cloud density"),
        kelvaneText("Schneestärke", "Snow intensity"),
        kelvaneText("Windstärke", "Wind strength"),
    };
    // The first three sliders stop at 10 percent; only wind strength can go down to 0.
    const std::array<double, 4> minimums{10, 10, 10, 0};
    for (int row = 0; row < 4; ++row) {
        const std::size_t index = std::size_t(row);
        // Rows are 33 apart: the labels sit at y 137, 170, 203 and 236, each slider one unit
        // higher than its label. The last row ends at 260, just above the checkbox at 267, so a
        // fifth row would not fit without moving what follows.
        controls.push_back(label({22, 137 + 33 * row, 171, 24}, labels[index]));
        FormControl slider = control(FormControlKind::slider, {194, 136 + 33 * row, 302, 24}, {},
                                     settingsAction::sliderChanged);
        // All four sliders share one action, so the settings key as identifier is what tells them
        // apart.
        slider.identifier = std::string(sliderSettings[index].key);
        slider.value = state.sliders[index];
        slider.minimum = minimums[index];
        slider.maximum = 100;
        slider.accessibleName = labels[index];
        controls.push_back(slider);
    }
    controls.push_back(
        checkbox({22, 267, 470, 24},
                 kelvaneText("Schnee zwischen Schauern behalten", "Keep snow between showers"),
                 state.retain, settingsAction::retainChanged));
}

// Adds one line with a label, a minimum field, the word "to" and a maximum field. Each pair holds
// a settings key and its current seconds; the minimum must come first, because position alone
// decides the place and the accessible name.
void addTimingRow(std::vector<FormControl>& controls, int row, const std::string& text,
                  std::array<std::pair<std::string_view, double>, 2> fields) {
    // Row 0 lies at y 301 and row 1 at 332, which ends at 356, above the buttons at 370.
    const int y = 301 + 31 * row;
    controls.push_back(label({22, y, 171, 24}, text));
    const std::array<int, 2> xs{194, 296};
    const std::array<const char*, 2> ends{", Minimum", ", Maximum"};
    for (std::size_t side = 0; side < 2; ++side) {
        FormControl field =
            control(FormControlKind::field, {xs[side], y, 80, 24},
                    timingFieldText(fields[side].second), settingsAction::timingChanged);
        // Both timing rows use the same action, so the settings key identifies which of the four
        // bounds was edited.
        field.identifier = std::string(fields[side].first);
        // Adds the side to the row's text, giving for example "Duration in seconds, Minimum";
        // without it the two fields of a row would have the same accessible name.
        field.accessibleName = text + ends[side];
        controls.push_back(field);
        // The word goes in once, after the first field: that field ends at x 274, the word fills
        // 278 to 296, and the second field starts at 296.
        if (side == 0) {
            controls.push_back(label({278, y, 18, 24}, kelvaneText("bis", "to")));
        }
    }
}

void addPictureButtons(std::vector<FormControl>& controls) {
    controls.push_back(button({18, 370, 170, 30},
                              kelvaneText("Hintergrund anwenden", "Apply wallpaper"),
                              settingsAction::applyWallpaper));
    controls.push_back(button({190, 370, 178, 30},
                              kelvaneText("Hintergrund zurücksetzen", "Restore wallpaper"),
                              settingsAction::restoreWallpaper));
    controls.push_back(button({370, 370, 132, 30}, kelvaneText("Saver-Vorschau", "Saver preview"),
                              settingsAction::showPreview));
}

void addShortcuts(std::vector<FormControl>& controls, const SettingsFormState& state) {
    // Starts out empty; the identifier lets the text be filled in later without rebuilding the
    // window.
    FormControl message = label({22, 608, 475, 24}, {});
    message.identifier = settingsControl::message;
    message.truncatesAtTail = true;
    controls.push_back(message);
    controls.push_back(label({22, 574, 100, 24}, kelvaneText("Kurzbefehle", "Shortcuts")));
    // These must equal KelvaneShortcut::names, since the button titles are stored under those
    // names.
    const std::array<const char*, 2> names{"automatic", "toggle"};
    for (int index = 0; index < 2; ++index) {
        // A name without an entry in the map yields a button with an empty title instead of a
        // failure.
        const auto title = state.shortcuts.buttonTitles.find(names[std::size_t(index)]);
        // The buttons start at x 120 and 312; each is 190 wide, which leaves a gap of 2 and ends
        // the second at 502.
        FormControl shortcut =
            button({120 + 192 * index, 568, 190, 30},
                   title == state.shortcuts.buttonTitles.end() ? "" : title->second,
                   settingsAction::recordShortcut);
        // Both buttons send recordShortcut, so the identifier carries the name of the shortcut to
        // record.
        shortcut.identifier = names[std::size_t(index)];
        shortcut.tooltip =
            kelvaneText("Klicken und die neue Tastenkombination drücken. Entf schaltet den "
                        "Kurzbefehl ab.",
                        "Click and press the new key combination. Delete switches the shortcut "
                        "off.");
        controls.push_back(shortcut);
    }
}

void addWalkAndAbout(std::vector<FormControl>& controls, const SettingsFormState& state) {
    controls.push_back(checkbox({22, 445, 290, 24},
                                kelvaneText("Winterspaziergang mit Hund", "Winter walk with dog"),
                                state.walk, settingsAction::changeWalk));
    FormControl sled =
        checkbox({22, 473, 290, 24}, kelvaneText("Rentierschlitten", "Reindeer sled"), state.sled,
                 settingsAction::changeSled);
    sled.tooltip = kelvaneText("Zusammen mit dem Spaziergang wechseln sich beide ab.",
                               "Together with the walk, the two take turns.");
    controls.push_back(sled);
    // Shares the sled's row: that checkbox ends at x 312, this one begins at 318.
    FormControl clock = checkbox({318, 473, 190, 24},
                                 kelvaneText("Uhr im Bildschirmschoner", "Clock in screen saver"),
                                 state.saverClock, settingsAction::changeSaverClock);
    clock.tooltip =
        kelvaneText("Die wandernde Uhr des Bildschirmschoners.", "The saver's drifting clock.");
    controls.push_back(clock);
    controls.push_back(button({348, 443, 154, 30},
                              kelvaneText("Über & Lizenz …", "About & license …"),
                              settingsAction::showLicense));
}

void addLoginAndDock(std::vector<FormControl>& controls, const SettingsFormState& state) {
    FormControl login =
        checkbox({22, 506, 470, 24}, kelvaneText("Beim Anmelden starten", "Start at login"),
                 state.login, settingsAction::changeLoginItem);
    login.identifier = settingsControl::login;
    login.tooltip = kelvaneText("Startet Kelvane in der Menüleiste, ohne Fenster oder Dock-Symbol.",
                                "Starts Kelvane in the menu bar without a window or Dock icon.");
    controls.push_back(login);
    // The X display is trusted: there is no permission to ask for.
    FormControl permission =
        button({18, 534, 196, 30}, kelvaneText("Freigabe öffnen …", "Open permissions …"),
               settingsAction::requestDockAccess);
    permission.identifier = settingsControl::dockPermission;
    permission.tooltip = kelvaneText("Öffnet Bedienungshilfen unter Datenschutz & Sicherheit.",
                                     "Opens Accessibility in Privacy & Security.");
    // The button is part of the form but starts hidden; its identifier allows it to be found and
    // shown later.
    permission.visibility = core::Visibility::hidden;
    controls.push_back(permission);
    // Begins without text, like the message line, and is cut off at the end when a status is wider
    // than its 276 units.
    FormControl dockStatus = label({222, 539, 276, 24}, {});
    dockStatus.identifier = settingsControl::dockStatus;
    dockStatus.truncatesAtTail = true;
    dockStatus.secondary = true;
    controls.push_back(dockStatus);
}

void addSaverRow(std::vector<FormControl>& controls, const SettingsFormState& state) {
    // The pulldown gets no action of its own; what it offers comes entirely from the menu in
    // state.desklets.
    FormControl desklets = control(FormControlKind::pulldown, {22, 407, 160, 28}, "Desklets");
    desklets.menu = state.desklets;
    desklets.identifier = std::string(settingsControl::desklets);
    controls.push_back(desklets);
    controls.push_back(
        button({194, 406, 307, 30},
               kelvaneText("Bildschirmschoner-Einstellungen …", "Screen saver settings …"),
               settingsAction::openSaverSettings));
}

} // namespace

// llround rounds to the nearest whole number with halves away from zero, so 89.4 shows as "89" and
// 90.5 as "91". Plain truncation would show 90.
std::string timingFieldText(double seconds) {
    return std::to_string(static_cast<long long>(std::llround(seconds)));
}

core::Form settingsForm(const SettingsFormState& state) {
    core::Form form{"Kelvane", 520, 641, {}};
    // A reference to the form's own vector, so the helpers append directly to the form that is
    // returned.
    std::vector<FormControl>& controls = form.controls;
    addHeader(controls);
    addWeather(controls, state);
    addSliders(controls, state);
    addTimingRow(controls, 0, kelvaneText("Dauer in Sekunden", "Duration in seconds"),
                 {{{durationMinSetting.key, state.timing.durationMin},
                   {durationMaxSetting.key, state.timing.durationMax}}});
    addTimingRow(controls, 1, kelvaneText("Pause in Sekunden", "Pause in seconds"),
                 {{{pauseMinSetting.key, state.timing.pauseMin},
                   {pauseMaxSetting.key, state.timing.pauseMax}}});
    // Frames are absolute, so the order of these calls does not affect where a control appears:
    // the shortcuts at y 568 are added before the walk checkbox at 445. It does fix the order of
    // the controls in the list.
    addPictureButtons(controls);
    addShortcuts(controls, state);
    addWalkAndAbout(controls, state);
    addLoginAndDock(controls, state);
    addSaverRow(controls, state);
    return form;
}

} // namespace kelvane
