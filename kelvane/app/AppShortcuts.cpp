// App: the global shortcuts and what they show in the settings and the menu.
#include "kelvane/app/App.h"
#include "kelvane/app/control/ShortcutTexts.h"
#include "platform/core/Log.h"

namespace kelvane {

// The callbacks capture this, so the hot keys part must not call them once the App is gone. A
// failed install does not stop the App: the detail goes to the log, a general sentence to the
// user.
void App::installHotKeys() {
    const auto installed = parts.hotKeys->install(ShortcutActions{
        .toggleAutomatic = [this] { weatherControl.toggleAutomatic(); },
        .toggleWeather = [this] { weatherControl.toggleWeather(); },
        .showStatus = [this](const std::string& text) { message.show(text); },
        .textsChanged = [this] { refreshShortcutTexts(); },
    });
    if (!installed) {
        core::logWarning(installed.error().message);
        message.show(kelvaneText("Die Wetterkurzbefehle konnten nicht registriert werden.",
                                 "Could not register the weather shortcuts."));
    }
}

// The menu is rebuilt too because it carries the toggle shortcut's title.
void App::refreshShortcutTexts() {
    parts.settings->showShortcutTexts(shortcutTexts(services.defaults, parts.hotKeys->recording()));
    rebuildMenu();
}

} // namespace kelvane
