/*
 * Turns a StatusMenuContent into the list of entries of the status menu. Each command entry gets
 * its title in the current language and the action name under which MenuActions looks up its
 * handler. The content is read once per call, so a new check mark, shortcut or desklet list needs
 * another build or an update of the finished menu.
 */
#include "kelvane/app/control/StatusMenu.h"

#include "kelvane/shared/KelvaneLanguage.h"

namespace kelvane {
namespace {

core::MenuItem item(std::string title, std::string_view action) {
    return core::commandItem(std::move(title), std::string(action));
}

// Gives " (⌃⌥⇧W)" for the title "⌃⌥⇧W" and an empty text when the shortcut is switched off, so the
// caller can append it without a check.
std::string shortcutSuffix(const std::optional<std::string>& shortcutTitle) {
    return shortcutTitle ? " (" + *shortcutTitle + ")" : std::string();
}

} // namespace

core::Menu buildStatusMenu(const StatusMenuContent& content) {
    core::MenuItem dockPermission =
        item(kelvaneText("Dock-Schnee: Freigabe fehlt …", "Dock snow: permission needed …"),
             statusAction::requestDockAccess);
    // The entry is in the menu even when hidden, so the positions of the entries after it do not
    // depend on the permission.
    dockPermission.visibility = content.dockPermission;
    const std::string suffix = shortcutSuffix(content.toggleShortcutTitle);
    core::MenuItem automatic = item(kelvaneText("Automatik umschalten", "Toggle automatic weather"),
                                    statusAction::toggleAutomatic);
    automatic.check = content.automaticWeather;

    // The order in this list is the order of the entries in the menu.
    return core::Menu{
        item(kelvaneText("Einstellungen", "Settings"), statusAction::showSettings),
        core::submenuItem(kelvaneText("Desklets", "Desklets"), content.deskletMenu),
        dockPermission,
        automatic,
        item(kelvaneText("Schnee", "Snow"), statusAction::snowNow),
        item(kelvaneText("Schneewolken", "Snow clouds"), statusAction::cloudsNow),
        item(kelvaneText([&] { return "Winterwetter ein/aus" + suffix; },
                         [&] { return "Toggle winter weather" + suffix; }),
             statusAction::toggleWeather),
        item(kelvaneText("Bildschirmschoner-Vorschau", "Screen saver preview"),
             statusAction::showPreview),
        item(kelvaneText("Bildschirmschoner-Einstellungen …", "Screen saver settings …"),
             statusAction::openSaverSettings),
        item(kelvaneText("Über Kelvane und Lizenz …", "About Kelvane and license …"),
             statusAction::showLicense),
        item(kelvaneText("App beenden", "Quit Kelvane"), statusAction::quit),
    };
}

std::string trayMissingNotice() {
    return kelvaneText("Kein Infobereich in der Leiste: Kelvane ist über seine Kurzbefehle "
                       "erreichbar, ein erneuter Start öffnet die Einstellungen.",
                       "No tray in the panel: reach Kelvane through its shortcuts; starting it "
                       "again opens the settings.");
}

} // namespace kelvane
