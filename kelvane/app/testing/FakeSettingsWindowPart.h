// A settings window that counts how often it is built and shown and keeps what it was told.
#pragma once

#include "kelvane/app/parts/SettingsWindowPart.h"

#include <map>
#include <optional>

namespace kelvane::testing {

// Stands in for the real window: make() remembers the owner and builds the form from the owner's
// state at that moment. A test reads controls from form and sends events back through owner. The
// later updates go into their own fields and leave form alone, so form shows the state of the last
// make().
class FakeSettingsWindowPart final : public SettingsWindowPart {
public:
    void make(SettingsOwner& settingsOwner) override {
        ++made;
        owner = &settingsOwner;
        form = settingsForm(settingsOwner.settingsState());
    }
    void show() override { ++shown; }
    void showAutomatic(OnOff automatic) override { shownAutomatic = automatic; }
    void showShortcutTexts(const ShortcutTexts& texts) override { shownShortcutTexts = texts; }
    void showLoginItem(OnOff startsAtLogin) override { shownLoginItem = startsAtLogin; }
    void showDockState(const DockState& state) override { dockState = state; }
    void showStatus(const std::string& text) override { status = text; }
    void showText(std::string_view identifier, const std::string& text) override {
        // Keeps the latest text per identifier; a test that clears the map can tell whether a text
        // was sent again.
        controlTexts[std::string(identifier)] = text;
    }
    void showDeskletMenu(const core::Menu& menu) override { deskletMenu = menu; }

    int made = 0;
    int shown = 0;
    // Null until make() and not owned.
    SettingsOwner* owner = nullptr;
    core::Form form; // as last built
    // Empty until App reports a state, which tells an unreported value from a reported off.
    std::optional<OnOff> shownAutomatic;
    std::optional<ShortcutTexts> shownShortcutTexts;
    std::optional<OnOff> shownLoginItem;
    std::optional<DockState> dockState;
    std::string status;
    std::map<std::string, std::string> controlTexts;
    std::optional<core::Menu> deskletMenu;
};

} // namespace kelvane::testing
