// The settings window: built once at launch, brought forward on demand, and the controls
// that other parts of the program update in place.
#pragma once

#include "kelvane/app/control/ShortcutTexts.h"
#include "kelvane/app/control/WeatherSettings.h"
#include "kelvane/app/parts/DockPart.h"

namespace kelvane {

class SettingsWindowPart {
public:
    virtual ~SettingsWindowPart() = default;
    // Builds the window without showing it.
    virtual void make() = 0;
    // Brings the window to the front.
    virtual void show() = 0;
    // The automatic-weather checkbox follows the weather control.
    virtual void showAutomatic(OnOff automatic) = 0;
    // The shortcut buttons, the automatic-weather checkbox's title and its tooltip.
    virtual void showShortcutTexts(const ShortcutTexts& texts) = 0;
    // The "Start at login" checkbox.
    virtual void showLoginItem(OnOff startsAtLogin) = 0;
    // The dock line and the access button follow each measurement of the dock.
    virtual void showDockState(const DockState& state) = 0;
};

class NoSettingsWindow final : public SettingsWindowPart {
public:
    void make() override {}
    void show() override {}
    void showAutomatic(OnOff) override {}
    void showShortcutTexts(const ShortcutTexts&) override {}
    void showLoginItem(OnOff) override {}
    void showDockState(const DockState&) override {}
};

} // namespace kelvane
