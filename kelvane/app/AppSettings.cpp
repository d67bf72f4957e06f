// App: the settings window's state when it is built, and its controls' actions.
#include "kelvane/app/App.h"
#include "kelvane/shared/KelvaneWalkSettings.h"
#include "platform/core/Log.h"

#include <functional>
#include <map>

namespace kelvane {

void App::makeSettings() {
    parts.settings->make(*this);
}

// An entry of the Desklets pull-down; the status menu shows the new check marks.
void App::performDeskletEntry(App& app, const core::FormEvent& event) {
    app.parts.desklets->perform(event.item);
    app.rebuildMenu();
}

SettingsFormState App::settingsState() const {
    const WeatherSettings settings(services.defaults);
    SettingsFormState state;
    state.automatic = weatherControl.automatic();
    state.shortcuts = shortcutTexts(services.defaults, parts.hotKeys->recording());
    for (std::size_t index = 0; index < sliderSettings.size(); ++index) {
        state.sliders[index] = settings.number(sliderSettings[index]);
    }
    // Read from the store: the window is built before the weather control loads it.
    state.retain = settings.weatherOptions().retainSnow;
    state.timing = settings.timingBounds();
    state.walk = services.defaults.boolValue(KelvaneWalkSettings::key);
    state.sled = services.defaults.boolValue(KelvaneWalkSettings::sledKey);
    state.saverClock = services.defaults.boolValue(KelvaneWalkSettings::clockKey);
    state.login = parts.loginItem->status() == LoginItemStatus::enabled;
    state.desklets = parts.desklets->menu();
    return state;
}

void App::settingsEvent(const core::FormEvent& event) {
    using Handler = std::function<void(App&, const core::FormEvent&)>;
    static const std::map<std::string, Handler, std::less<>> handlers{
        {"changeLanguage",
         [](App& app, const core::FormEvent& e) {
             app.changeLanguage(e.selected == 1 ? Language::english : Language::german);
         }},
        {"toggleAutomatic",
         [](App& app, const core::FormEvent&) { app.weatherControl.toggleAutomatic(); }},
        {"snowNow", [](App& app, const core::FormEvent&) { app.weatherControl.snowNow(); }},
        {"cloudsNow", [](App& app, const core::FormEvent&) { app.weatherControl.cloudsNow(); }},
        {"stopWeather", [](App& app, const core::FormEvent&) { app.weatherControl.stopWeather(); }},
        {"sliderChanged", [](App& app, const core::FormEvent& e) { app.sliderChanged(e); }},
        {"retainChanged",
         [](App& app, const core::FormEvent& e) {
             app.weatherControl.retainChanged(e.checked ? OnOff::on : OnOff::off);
         }},
        {"timingChanged", [](App& app, const core::FormEvent& e) { app.timingChanged(e); }},
        {"applyWallpaper", [](App& app, const core::FormEvent&) { app.applyWallpaper(); }},
        {"restoreWallpaper", [](App& app, const core::FormEvent&) { app.restoreWallpaper(); }},
        {"changeWalk", [](App& app, const core::FormEvent& e) { app.changeWalk(e.checked); }},
        {"changeSled", [](App& app, const core::FormEvent& e) { app.changeSled(e.checked); }},
        {"changeSaverClock",
         [](App& app, const core::FormEvent& e) { app.changeSaverClock(e.checked); }},
        {"showPreview", [](App& app, const core::FormEvent&) { app.showPreview(); }},
        {"openSaverSettings", [](App& app, const core::FormEvent&) { app.openSaverSettings(); }},
        {"recordShortcut",
         [](App& app, const core::FormEvent& e) {
             app.parts.hotKeys->recordShortcut(e.identifier);
         }},
        {"showLicense", [](App& app, const core::FormEvent&) { app.showLicense(); }},
        {"changeLoginItem",
         [](App& app, const core::FormEvent& e) {
             app.changeLoginItem(e.checked ? OnOff::on : OnOff::off);
         }},
        {"requestDockAccess",
         [](App& app, const core::FormEvent&) { app.parts.dock->requestAccess(); }},
        {std::string(deskletAction::toggle), performDeskletEntry},
        {std::string(deskletAction::changeOption), performDeskletEntry},
        {std::string(deskletAction::openTockwell), performDeskletEntry},
    };
    const auto found = handlers.find(event.action);
    if (found == handlers.end()) {
        core::logWarning("settings: no action " + event.action);
        return;
    }
    found->second(*this, event);
}

void App::sliderChanged(const core::FormEvent& event) {
    if (const auto stored = weatherControl.sliderChanged(event.identifier, event.value); !stored) {
        message.show(stored.error().message);
    }
}

void App::timingChanged(const core::FormEvent& event) {
    const auto shown = weatherControl.timingChanged(event.identifier, event.text);
    if (!shown) {
        message.show(shown.error().message);
        return;
    }
    parts.settings->showText(shown->minimumKey, timingFieldText(shown->minimum));
    parts.settings->showText(shown->maximumKey, timingFieldText(shown->maximum));
}

} // namespace kelvane
