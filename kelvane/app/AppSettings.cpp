// App: the settings window's state when it is built, and its controls' actions.
#include "kelvane/app/App.h"
#include "kelvane/shared/KelvaneWalkSettings.h"
#include "platform/core/Log.h"

#include <functional>
#include <map>
#include <string_view>

namespace kelvane {
namespace {

// What a checkbox was switched to.
OnOff switched(const core::FormEvent& event) {
    return event.checked ? OnOff::on : OnOff::off;
}

} // namespace

// App hands itself to the settings part. changeLanguage calls this again after the language has
// changed, and shows the window afterwards.
void App::makeSettings() {
    parts.settings->make(*this);
}

// An entry of the Desklets pull-down; the status menu shows the new check marks.
void App::performDeskletEntry(App& app, const core::FormEvent& event) {
    // The entry has to act before the menu is rebuilt: rebuildMenu asks the desklets for their
    // menu afresh, and in the other order both menus would get the check marks from before the
    // click.
    app.parts.desklets->perform(event.item);
    app.rebuildMenu();
}

// Puts together a snapshot for the form from three sources: the weather control for the automatic
// switch, the defaults store for sliders, timing and the walk, sled and clock switches, and the
// parts for the login item, the desklet menu and a shortcut recording in progress. It changes
// nothing itself.
SettingsFormState App::settingsState() const {
    const WeatherSettings settings(services.defaults);
    SettingsFormState state;
    state.automatic = weatherControl.automatic();
    state.shortcuts = shortcutTexts(services.defaults, parts.hotKeys->recording());
    // The position in sliderSettings decides the position in state.sliders: setting 0 fills slider
    // 0, and so on, so state.sliders needs room for each entry.
    for (std::size_t index = 0; index < sliderSettings.size(); ++index) {
        state.sliders[index] = settings.number(sliderSettings[index]);
    }
    // Read from the store: the window is built before the weather control loads it.
    state.retain = settings.weatherOptions().retainSnow;
    state.timing = settings.timingBounds();
    state.walk = services.defaults.boolValue(KelvaneWalkSettings::key);
    state.sled = services.defaults.boolValue(KelvaneWalkSettings::sledKey);
    state.saverClock = services.defaults.boolValue(KelvaneWalkSettings::clockKey);
    // The same test as in refreshLoginItem, so a newly built window and a refreshed one agree.
    state.login = parts.loginItem->status() == LoginItemStatus::enabled;
    state.desklets = parts.desklets->menu();
    return state;
}

void App::settingsEvent(const core::FormEvent& event) {
    using Handler = std::function<void(App&, const core::FormEvent&)>;
    // Built on the first event and kept for the rest of the run. That is why the handlers take the
    // App as an argument: a captured this would stay tied to the App that handled the first event.
    // The keys are views that own no text, so the action names must live as long as the map.
    static const std::map<std::string_view, Handler> handlers{
        {settingsAction::changeLanguage,
         [](App& app, const core::FormEvent& e) {
             // Only index 1 means English; any other selection gives German.
             app.changeLanguage(e.selected == 1 ? Language::english : Language::german);
         }},
        {settingsAction::toggleAutomatic,
         [](App& app, const core::FormEvent&) { app.weatherControl.toggleAutomatic(); }},
        {settingsAction::snowNow,
         [](App& app, const core::FormEvent&) { app.weatherControl.snowNow(); }},
        {settingsAction::cloudsNow,
         [](App& app, const core::FormEvent&) { app.weatherControl.cloudsNow(); }},
        {settingsAction::stopWeather,
         [](App& app, const core::FormEvent&) { app.weatherControl.stopWeather(); }},
        {settingsAction::sliderChanged,
         [](App& app, const core::FormEvent& e) { app.sliderChanged(e); }},
        {settingsAction::retainChanged,
         [](App& app, const core::FormEvent& e) { app.weatherControl.retainChanged(switched(e)); }},
        {settingsAction::timingChanged,
         [](App& app, const core::FormEvent& e) { app.timingChanged(e); }},
        {settingsAction::applyWallpaper,
         [](App& app, const core::FormEvent&) { app.applyWallpaper(); }},
        {settingsAction::restoreWallpaper,
         [](App& app, const core::FormEvent&) { app.restoreWallpaper(); }},
        {settingsAction::changeWalk,
         [](App& app, const core::FormEvent& e) { app.changeWalk(switched(e)); }},
        {settingsAction::changeSled,
         [](App& app, const core::FormEvent& e) { app.changeSled(switched(e)); }},
        {settingsAction::changeSaverClock,
         [](App& app, const core::FormEvent& e) { app.changeSaverClock(switched(e)); }},
        {settingsAction::showPreview, [](App& app, const core::FormEvent&) { app.showPreview(); }},
        {settingsAction::openSaverSettings,
         [](App& app, const core::FormEvent&) { app.openSaverSettings(); }},
        {settingsAction::recordShortcut,
         [](App& app, const core::FormEvent& e) {
             app.parts.hotKeys->recordShortcut(e.identifier);
         }},
        {settingsAction::showLicense, [](App& app, const core::FormEvent&) { app.showLicense(); }},
        {settingsAction::changeLoginItem,
         [](App& app, const core::FormEvent& e) { app.changeLoginItem(switched(e)); }},
        {settingsAction::requestDockAccess,
         [](App& app, const core::FormEvent&) { app.parts.dock->requestAccess(); }},
        {deskletAction::toggle, performDeskletEntry},
        {deskletAction::changeOption, performDeskletEntry},
        {deskletAction::openTockwell, performDeskletEntry},
    };
    const auto found = handlers.find(event.action);
    // An action without an entry is logged and dropped, with nothing shown to the user. A control
    // with a new action name needs an entry in the map above.
    if (found == handlers.end()) {
        core::logWarning("settings: no action " + event.action);
        return;
    }
    found->second(*this, event);
}

// The identifier tells the weather control which slider moved. Success is silent; only a failure
// reaches the status line.
void App::sliderChanged(const core::FormEvent& event) {
    if (const auto stored = weatherControl.sliderChanged(event.identifier, event.value); !stored) {
        message.show(stored.error().message);
    }
}

// Passes the typed text on unparsed; the weather control answers with a pair of limits or an
// error. After an error neither field is rewritten here, only the reason is shown.
void App::timingChanged(const core::FormEvent& event) {
    const auto shown = weatherControl.timingChanged(event.identifier, event.text);
    if (!shown) {
        message.show(shown.error().message);
        return;
    }
    // Both fields are written back although only one was edited, so the window shows the pair the
    // control returned, formatted by timingFieldText.
    parts.settings->showText(shown->minimumKey, timingFieldText(shown->minimum));
    parts.settings->showText(shown->maximumKey, timingFieldText(shown->maximum));
}

} // namespace kelvane
