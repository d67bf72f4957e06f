// The settings window: built once at launch, rebuilt on a language change, brought forward
// on demand, and the controls that other parts of the program update in place.
#pragma once

#include "kelvane/app/control/SettingsForm.h"
#include "kelvane/app/control/ShortcutTexts.h"
#include "kelvane/app/control/WeatherSettings.h"
#include "kelvane/app/parts/DockPart.h"
#include "platform/core/FormModel.h"

#include <string>
#include <string_view>

namespace kelvane {

// What the window shows when it is built and where its controls' events go.
class SettingsOwner {
public:
    virtual ~SettingsOwner() = default;
    virtual SettingsFormState settingsState() const = 0;
    virtual void settingsEvent(const core::FormEvent& event) = 0;
};

class SettingsWindowPart {
public:
    virtual ~SettingsWindowPart() = default;
    // Builds the window without showing it, or rebuilds it where the old one was.
    virtual void make(SettingsOwner& owner) = 0;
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
    // The status line at the bottom.
    virtual void showStatus(const std::string& text) = 0;
    // A control's text changed by the program (a timing field put back in range, a
    // shortcut button's new title, ...).
    virtual void showText(std::string_view identifier, const std::string& text) = 0;
    // The Desklets pull-down follows the desklets' menu.
    virtual void showDeskletMenu(const core::Menu& menu) = 0;
};

class NoSettingsWindow final : public SettingsWindowPart {
public:
    void make(SettingsOwner&) override {}
    void show() override {}
    void showAutomatic(OnOff) override {}
    void showShortcutTexts(const ShortcutTexts&) override {}
    void showLoginItem(OnOff) override {}
    void showDockState(const DockState&) override {}
    void showStatus(const std::string&) override {}
    void showText(std::string_view, const std::string&) override {}
    void showDeskletMenu(const core::Menu&) override {}
};

} // namespace kelvane
