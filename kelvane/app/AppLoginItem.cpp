// App: starting Kelvane at login, from the settings' checkbox.
#include "kelvane/app/App.h"
#include "kelvane/shared/KelvaneLanguage.h"

namespace kelvane {

// The change is tried first and its outcome shown in the status line; whatever came of it, the
// checkbox is then set from the login item's own status, not from startsAtLogin.
void App::changeLoginItem(OnOff startsAtLogin) {
    const bool on = startsAtLogin == OnOff::on;
    const auto changed = on ? parts.loginItem->registerItem() : parts.loginItem->unregisterItem();
    if (!changed) {
        message.show(kelvaneText("Autostart konnte nicht geändert werden: ",
                                 "Could not change the login setting: ") +
                     changed.error().message);
    } else if (on) {
        message.show(kelvaneText("Kelvane startet bei der nächsten Anmeldung.",
                                 "Kelvane will start at your next login."));
    } else {
        message.show(kelvaneText("Autostart ausgeschaltet.", "Start at login is off."));
    }
    // A failed change springs back.
    refreshLoginItem();
}

// Any status other than enabled counts as off, so the box is ticked only while the login item
// itself reports enabled.
void App::refreshLoginItem() {
    const bool enabled = parts.loginItem->status() == LoginItemStatus::enabled;
    parts.settings->showLoginItem(enabled ? OnOff::on : OnOff::off);
}

} // namespace kelvane
