// The settings window as the desktop shows it: the settings form in a form window, rebuilt
// at the old window's place, with the texts other parts report kept across rebuilds.
#pragma once

#include "kelvane/app/parts/SettingsWindowPart.h"
#include "platform/desktop/FormWindow.h"

#include <memory>

namespace kelvane {

class FormSettingsWindow final : public SettingsWindowPart {
public:
    explicit FormSettingsWindow(desktop::FormWindowFactory& factory) : windows(factory) {}

    void make(SettingsOwner& owner) override;
    void show() override;
    void showAutomatic(OnOff automatic) override;
    void showShortcutTexts(const ShortcutTexts& texts) override;
    void showLoginItem(OnOff startsAtLogin) override;
    void showDockState(const DockState& state) override;
    void showStatus(const std::string& text) override;
    void showText(std::string_view identifier, const std::string& text) override;
    void showDeskletMenu(const core::Menu& menu) override;

private:
    desktop::FormWindowFactory& windows;
    std::unique_ptr<desktop::FormWindow> window;
    std::string status;
    DockState dock;
};

} // namespace kelvane
