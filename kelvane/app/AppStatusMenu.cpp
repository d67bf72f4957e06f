// App: the status item in the panel's tray and what its menu entries do.
#include "kelvane/app/App.h"
#include "kelvane/app/control/KelvaneShortcut.h"
#include "kelvane/app/control/StatusMenu.h"

namespace kelvane {

void App::makeMenu() {
    // The settings window's pull-down follows the desklets even without a status item.
    parts.desklets->setMenuChangedHandler([this] { rebuildMenu(); });
    if (!services.makeStatusItem) {
        return;
    }
    connectMenuActions();
    status = services.makeStatusItem(desktop::StatusItemHandlers{
        .activate = [this](const core::MenuItem& item) { menuActions.dispatch(item); },
        .menuOpening = [this] { parts.dock->refreshGeometry(); },
    });
    if (!status) {
        return;
    }
    rebuildMenu();
    // Without any tray the icon cannot be seen; the user still has the shortcuts and a second
    // launch, which opens the settings.
    if (status->trayPresence() == desktop::TrayPresence::none) {
        message.show(trayMissingNotice());
        notices.raise(UserNotice::noTray, trayMissingNotice());
    }
}

void App::rebuildMenu() {
    const core::Menu deskletMenu = parts.desklets->menu();
    parts.settings->showDeskletMenu(deskletMenu);
    if (status) {
        StatusMenuContent content;
        content.automaticWeather =
            weatherControl.automatic() ? core::CheckMark::on : core::CheckMark::off;
        content.deskletMenu = deskletMenu;
        content.dockPermission = dockState.accessControls;
        if (const auto toggle = KelvaneShortcut::load(services.defaults, "toggle")) {
            content.toggleShortcutTitle = toggle->title();
        }
        const core::Menu menu = buildStatusMenu(content);
        core::diagnoseMenu(menu);
        status->setMenu(menu);
    }
}

void App::changeLanguage(Language language) {
    const std::string confirmation = KelvaneLanguage::change(language, services.defaults);
    parts.saver->syncSettings();
    // An unfinished recording ends without a word; the hot keys come back below.
    parts.hotKeys->cancelRecording();
    makeSettings();
    parts.settings->show();
    parts.desklets->refreshLanguage();
    parts.dock->refreshGeometry();
    message.show(confirmation);
    // A shortcut that cannot be registered is reported in the new language.
    parts.hotKeys->registerHotKeys();
    // The shortcut texts and the menu.
    refreshShortcutTexts();
    // The compositor notice, when it shows, is the one text that outlives the confirmation.
    reportCompositor();
}

void App::connectMenuActions() {
    connectWeatherActions(menuActions, weatherControl);
    menuActions.onCommand(statusAction::quit, [this] { quit(); });
    menuActions.onCommand(statusAction::showSettings, [this] { parts.settings->show(); });
    menuActions.onCommand(statusAction::showPreview, [this] { showPreview(); });
    menuActions.onCommand(statusAction::openSaverSettings, [this] { openSaverSettings(); });
    menuActions.onCommand(statusAction::showLicense, [this] { showLicense(); });
    for (std::string_view action : deskletAction::all) {
        menuActions.on(action, [this](const core::MenuItem& item) {
            parts.desklets->perform(item);
            rebuildMenu();
        });
    }
    menuActions.onCommand(statusAction::requestDockAccess, [this] { parts.dock->requestAccess(); });
}

} // namespace kelvane
