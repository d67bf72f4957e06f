/*
 * Connects menu items to one handler through named GActions. installMenuActions registers an
 * action and, where there is one, a shortcut for each entry of allActions; build_macos_menu
 * creates items that refer to those actions only by name. The two halves meet in actionName(), so
 * a menu can be rebuilt in another language without touching the actions.
 */
#include "tockwell/native/gtk/ApplicationMenu.h"

#include <array>

namespace tockwell {
namespace {

// An action missing here is never registered, and a menu item that names it stays greyed out.
constexpr std::array<MenuAction, 12> allActions{
    MenuAction::about,     MenuAction::hide,     MenuAction::quit, MenuAction::undo,
    MenuAction::redo,      MenuAction::cut,      MenuAction::copy, MenuAction::paste,
    MenuAction::selectAll, MenuAction::minimize, MenuAction::zoom, MenuAction::closeWindow};

// One per action, owned by its signal connection; the handler behind the pointer is shared by them
// all and outlives them.
struct ActionBinding {
    MenuAction action;
    const MenuActionHandler* handler;
};

void activate(GSimpleAction*, GVariant*, gpointer binding) {
    const auto* bound = static_cast<const ActionBinding*>(binding);
    (*bound->handler)(bound->action);
}

} // namespace

void installMenuActions(GtkApplication* application, MenuActionHandler handler) {
    // Kept for the life of the process, like the application's actions themselves.
    const auto* sharedHandler = new MenuActionHandler(std::move(handler));
    for (MenuAction action : allActions) {
        const std::string name = actionName(action);
        GSimpleAction* simpleAction = g_simple_action_new(name.c_str(), nullptr);
        g_signal_connect_data(
            simpleAction, "activate", G_CALLBACK(activate),
            new ActionBinding{action, sharedHandler},
            [](gpointer binding, GClosure*) { delete static_cast<ActionBinding*>(binding); },
            GConnectFlags(0));
        g_action_map_add_action(G_ACTION_MAP(application), G_ACTION(simpleAction));
        // The application's action map holds its own reference.
        g_object_unref(simpleAction);
        const std::string shortcut = accelerator(action);
        if (!shortcut.empty()) {
            // Actions are added under their bare name but addressed with the "app." prefix: "quit"
            // is added, "app.quit" is bound to the shortcut.
            const std::string detailed = "app." + name;
            // GTK expects a list that ends with a null pointer.
            const char* accelerators[] = {shortcut.c_str(), nullptr};
            gtk_application_set_accels_for_action(application, detailed.c_str(), accelerators);
        }
    }
}

// Builds three levels: bar, submenu, and unnamed sections, which GTK sets apart with separators.
// Each parent keeps its own reference to the model appended to it, so the local one is dropped
// straight away.
GMenu* build_macos_menu(const std::string& languageCode) {
    GMenu* bar = g_menu_new();
    for (const MenuBarMenu& menu : menuBarFor(menuLabelsFor(languageCode))) {
        GMenu* submenu = g_menu_new();
        for (const MenuBarSection& section : menu.sections) {
            GMenu* items = g_menu_new();
            for (const MenuBarItem& item : section) {
                const std::string detailed = "app." + actionName(item.action);
                g_menu_append(items, item.title.c_str(), detailed.c_str());
            }
            g_menu_append_section(submenu, nullptr, G_MENU_MODEL(items));
            g_object_unref(items);
        }
        g_menu_append_submenu(bar, menu.title.c_str(), G_MENU_MODEL(submenu));
        g_object_unref(submenu);
    }
    return bar;
}

} // namespace tockwell
