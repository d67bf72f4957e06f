// A settings window that counts how often it is built and shown.
#pragma once

#include "kelvane/app/parts/SettingsWindowPart.h"

#include <optional>

namespace kelvane::testing {

class FakeSettingsWindowPart final : public SettingsWindowPart {
public:
    void make() override { ++made; }
    void show() override { ++shown; }
    void showAutomatic(OnOff automatic) override { shownAutomatic = automatic; }
    void showDockState(const DockState& state) override { dockState = state; }

    int made = 0;
    int shown = 0;
    std::optional<OnOff> shownAutomatic;
    std::optional<DockState> dockState;
};

} // namespace kelvane::testing
