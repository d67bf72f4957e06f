// App: the status item in the panel's tray and what its menu entries do.
#include "kelvane/app/App.h"
#include "kelvane/app/control/StatusMenu.h"

namespace kelvane {

void App::makeMenu() {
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
    }
}

void App::rebuildMenu() {
    if (status) {
        StatusMenuContent content;
        content.dockPermission = dockState.accessControls;
        status->setMenu(buildStatusMenu(content));
    }
}

void App::changeLanguage(Language language) {
    const std::string confirmation = KelvaneLanguage::change(language, services.defaults);
    rebuildMenu();
    parts.dock->refreshGeometry();
    message.show(confirmation);
    // The compositor notice, when it shows, is the one text that outlives the confirmation.
    reportCompositor();
}

void App::connectMenuActions() {
    connectWeatherActions(menuActions, weatherControl);
    menuActions.onCommand(statusAction::quit, [this] { quit(); });
    menuActions.onCommand(statusAction::showSettings, [this] { parts.settings->show(); });
    menuActions.onCommand(statusAction::requestDockAccess, [this] { parts.dock->requestAccess(); });
}

} // namespace kelvane
