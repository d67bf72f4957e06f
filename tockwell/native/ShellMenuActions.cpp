/*
 * Carries out the menu's actions for the shell. Quit and about work without a window; the others
 * act on the open main window and do nothing when there is none. Window items call the window
 * itself, and what remains goes to its web view as an editing command.
 */
#include "platform/core/Bundle.h"
#include "tockwell/native/TockwellShell.h"

namespace tockwell {
namespace {

// Anything not listed becomes "select all", so a new action that is not an editing one needs its
// own case in onMenuAction before it reaches this.
const char* editingCommand(MenuAction action) {
    switch (action) {
    case MenuAction::undo:
        return WEBKIT_EDITING_COMMAND_UNDO;
    case MenuAction::redo:
        return WEBKIT_EDITING_COMMAND_REDO;
    case MenuAction::cut:
        return WEBKIT_EDITING_COMMAND_CUT;
    case MenuAction::copy:
        return WEBKIT_EDITING_COMMAND_COPY;
    case MenuAction::paste:
        return WEBKIT_EDITING_COMMAND_PASTE;
    default:
        return WEBKIT_EDITING_COMMAND_SELECT_ALL;
    }
}

} // namespace

// The menu's accelerators reach the application before the web view, so the editing
// items pass their commands on to the page.
void TockwellShell::onMenuAction(MenuAction action) {
    if (action == MenuAction::quit) {
        g_application_quit(G_APPLICATION(application));
        return;
    }
    if (action == MenuAction::about) {
        showAbout();
        return;
    }
    // Looked up only now, so that quit and about still work after the window is closed.
    MainWindow* open = openWindow();
    if (open == nullptr) {
        return;
    }
    switch (action) {
    case MenuAction::hide:
        open->hide();
        return;
    case MenuAction::minimize:
        open->minimize();
        return;
    case MenuAction::zoom:
        open->toggleMaximized();
        return;
    case MenuAction::closeWindow:
        open->close();
        return;
    default:
        webkit_web_view_execute_editing_command(open->webView(), editingCommand(action));
        return;
    }
}

// Without a bundle or a version in it, the version text is empty. Without a window the dialog has
// no parent. The property list must end with nullptr, since GTK reads name and value pairs until
// it meets one.
void TockwellShell::showAbout() {
    const auto bundle = core::Bundle::main();
    const std::string version = bundle ? bundle->shortVersion().value_or("") : std::string();
    MainWindow* open = openWindow();
    gtk_show_about_dialog(open != nullptr ? open->window() : nullptr, "program-name", productName,
                          "version", version.c_str(), "comments",
                          "An alarm clock with weekly schedules.", "copyright",
                          "© 2026 The Tockwell developers", nullptr);
}

} // namespace tockwell
