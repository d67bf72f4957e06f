// The native menu bar of Tockwell as data: three menus of predefined items, with their
// titles in English or German and the usual keyboard shortcuts.
#pragma once

#include <string>
#include <vector>

namespace tockwell {

// The fourteen localized menu texts.
struct MenuLabels {
    std::string about;
    std::string hide;
    std::string quit;
    std::string editMenu;
    std::string undo;
    std::string redo;
    std::string cut;
    std::string copy;
    std::string paste;
    std::string selectAll;
    std::string windowMenu;
    std::string minimize;
    std::string zoom;
    std::string closeWindow;
};

// "de" selects German, every other code English.
MenuLabels menuLabelsFor(const std::string& languageCode);

// The predefined items; each has the system's own action and shortcut.
enum class MenuAction {
    about,
    hide,
    quit,
    undo,
    redo,
    cut,
    copy,
    paste,
    selectAll,
    minimize,
    zoom,
    closeWindow
};

struct MenuBarItem {
    std::string title;
    MenuAction action;
};

// Items between separators.
using MenuBarSection = std::vector<MenuBarItem>;

struct MenuBarMenu {
    std::string title;
    std::vector<MenuBarSection> sections;
};

using MenuBar = std::vector<MenuBarMenu>;

MenuBar menuBarFor(const MenuLabels& labels);

// The action's name in the application's action group ("quit"), unique per action.
std::string actionName(MenuAction action);
// The keyboard shortcut in GTK's accelerator syntax, empty when the item has none.
std::string accelerator(MenuAction action);

} // namespace tockwell
