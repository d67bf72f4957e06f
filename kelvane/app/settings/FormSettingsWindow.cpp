/*
 * Holds the settings form and passes news from the app on to its controls. make can be called
 * again to build the form anew in the same place. Before the first make there is no window: status
 * and dock state are remembered and shown once it exists, while the other updates are dropped.
 */
#include "kelvane/app/settings/FormSettingsWindow.h"

namespace kelvane {

void FormSettingsWindow::make(SettingsOwner& owner) {
    // Stays empty the first time, when there is no earlier position to hand on.
    std::optional<desktop::FormOrigin> origin;
    bool wasShown = false;
    if (window) {
        origin = window->origin();
        wasShown = window->isShown();
        window->hide();
    }
    // The callback keeps a reference to owner, which must therefore outlive the window.
    window = windows.makeForm(
        settingsForm(owner.settingsState()),
        [&owner](const core::FormEvent& event) { owner.settingsEvent(event); }, origin);
    // The new form does not know the texts shown in the old one, so both are put back from the
    // members.
    showStatus(status);
    showDockState(dock);
    if (wasShown) {
        window->show();
    }
}

void FormSettingsWindow::show() {
    if (window) {
        window->show();
    }
}

void FormSettingsWindow::showAutomatic(OnOff automatic) {
    if (window) {
        window->setChecked(settingsControl::weather, automatic == OnOff::on);
    }
}

void FormSettingsWindow::showShortcutTexts(const ShortcutTexts& texts) {
    if (!window) {
        return;
    }
    for (const auto& [name, title] : texts.buttonTitles) {
        window->setText(name, title);
    }
    window->setText(settingsControl::weather, texts.automaticWeatherTitle);
    // Set even without a tooltip, so that an earlier one does not stay.
    window->setTooltip(settingsControl::weather, texts.automaticWeatherTooltip.value_or(""));
}

void FormSettingsWindow::showLoginItem(OnOff startsAtLogin) {
    if (window) {
        window->setChecked(settingsControl::login, startsAtLogin == OnOff::on);
    }
}

void FormSettingsWindow::showDockState(const DockState& state) {
    // Stored before the window is checked, so that make can show it later.
    dock = state;
    if (window) {
        window->setText(settingsControl::dockStatus, state.statusText);
    }
}

void FormSettingsWindow::showStatus(const std::string& text) {
    status = text;
    showText(settingsControl::message, text);
}

void FormSettingsWindow::showText(std::string_view identifier, const std::string& text) {
    if (window) {
        window->setText(identifier, text);
    }
}

void FormSettingsWindow::showDeskletMenu(const core::Menu& menu) {
    if (window) {
        window->setMenu(settingsControl::desklets, menu);
    }
}

} // namespace kelvane
