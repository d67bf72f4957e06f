/*
 * Carries out the application menu's choices on the open window, its page or the application
 * itself. The window is looked up afresh for each choice, and without one the window and editing
 * items do nothing, while About and Quit still work. Editing items go through editPage, which runs
 * WebKit's own editing command in the page.
 */
#include "platform/core/Bundle.h"
#include "tockwell/native/gtk/TockwellShell.h"

namespace tockwell {

// The menu's accelerators reach the application before the web view, so the editing
// items pass their commands on to the page.
void TockwellShell::onMenuAction(MenuAction action) {
    MainWindow* open = openWindow();
    // Null whenever the window is; editPage checks for that once for all six editing items.
    WebKitWebView* page = open != nullptr ? open->webView() : nullptr;
    switch (action) {
    case MenuAction::about:
        showAbout();
        return;
    case MenuAction::quit:
        // Ends the main loop directly, without closing the window first.
        g_application_quit(G_APPLICATION(application));
        return;
    case MenuAction::hide:
        if (open != nullptr) {
            open->hide();
        }
        return;
    case MenuAction::minimize:
        if (open != nullptr) {
            open->minimize();
        }
        return;
    case MenuAction::zoom:
        if (open != nullptr) {
            // Acts as a switch: choosing the item again undoes it.
            open->toggleMaximized();
        }
        return;
    case MenuAction::closeWindow:
        if (open != nullptr) {
            open->close();
        }
        return;
    case MenuAction::undo:
        return editPage(page, WEBKIT_EDITING_COMMAND_UNDO);
    case MenuAction::redo:
        return editPage(page, WEBKIT_EDITING_COMMAND_REDO);
    case MenuAction::cut:
        return editPage(page, WEBKIT_EDITING_COMMAND_CUT);
    case MenuAction::copy:
        return editPage(page, WEBKIT_EDITING_COMMAND_COPY);
    case MenuAction::paste:
        return editPage(page, WEBKIT_EDITING_COMMAND_PASTE);
    case MenuAction::selectAll:
        return editPage(page, WEBKIT_EDITING_COMMAND_SELECT_ALL);
    }
}

void TockwellShell::editPage(WebKitWebView* page, const char* command) {
    if (page != nullptr) {
        webkit_web_view_execute_editing_command(page, command);
    }
}

void TockwellShell::showAbout() {
    const auto bundle = core::Bundle::main();
    // Empty when there is no bundle or it names no version, so the dialog always gets a valid
    // string.
    const std::string version = bundle ? bundle->shortVersion().value_or("") : std::string();
    MainWindow* open = openWindow();
    // Without a window the dialog opens with no parent. The property list has to end with a null.
    gtk_show_about_dialog(open != nullptr ? open->window() : nullptr, "program-name", productName,
                          "version", version.c_str(), "comments",
                          "An alarm clock with weekly schedules.", "copyright",
                          "© 2026 The Tockwell developers", nullptr);
}

} // namespace tockwell
