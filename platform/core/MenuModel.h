// A menu as plain data (titles, actions, check marks, visibility, submenus), built by the
// model and rendered by the platform layer; activating an item hands its action back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class MenuItemKind { command, submenu, separator };
enum class CheckMark { none, off, on };
enum class Visibility { shown, hidden };

struct MenuItem {
    MenuItemKind kind = MenuItemKind::command;
    std::string title;
    // What the owner of the menu does when the item is chosen; empty for none.
    std::string action;
    // The item's represented object and tag, for actions shared by several items.
    std::string argument;
    std::int64_t tag = 0;
    CheckMark check = CheckMark::none;
    Visibility visibility = Visibility::shown;
    std::vector<MenuItem> submenu;
};

using Menu = std::vector<MenuItem>;

MenuItem commandItem(std::string title, std::string action);
MenuItem submenuItem(std::string title, Menu submenu);
MenuItem separatorItem();

// With text diagnostics on, records each item, depth first, whose texts are not UTF-8.
void diagnoseMenu(const Menu& menu);

// The first item, depth first, whose action is the given one; null when there is none.
const MenuItem* findMenuItem(const Menu& menu, std::string_view action);

} // namespace core
