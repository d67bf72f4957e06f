// A settings window that counts how often it is built and shown and keeps what it was
// told to show.
#pragma once

#include "kelvane/app/parts/SettingsWindowPart.h"

#include <optional>

namespace kelvane::testing {

class FakeSettingsWindowPart final : public SettingsWindowPart {
public:
    void make() override { ++made; }
    void show() override { ++shown; }
    void showAutomatic(OnOff automatic) override { shownAutomatic = automatic; }
    void showShortcutTexts(const ShortcutTexts& texts) override { shownShortcutTexts = texts; }
    void showLoginItem(OnOff startsAtLogin) override { shownLoginItem = startsAtLogin; }
    void showDockState(const DockState& state) override { dockState = state; }

    int made = 0;
    int shown = 0;
    std::optional<OnOff> shownAutomatic;
    std::optional<ShortcutTexts> shownShortcutTexts;
    std::optional<OnOff> shownLoginItem;
    std::optional<DockState> dockState;
};

} // namespace kelvane::testing
