/*
 * Fills in menu items and walks menus depth first. The walks enter the submenu of an item whatever
 * its kind, and an empty submenu ends the recursion.
 */
#include "platform/core/MenuModel.h"

#include "platform/core/TextDiagnostics.h"

#include <utility>

namespace core {

MenuItem commandItem(std::string title, std::string action) {
    MenuItem item;
    item.title = std::move(title);
    item.action = std::move(action);
    return item;
}

MenuItem submenuItem(std::string title, Menu submenu) {
    MenuItem item;
    item.kind = MenuItemKind::submenu;
    item.title = std::move(title);
    item.submenu = std::move(submenu);
    return item;
}

MenuItem separatorItem() {
    MenuItem item;
    item.kind = MenuItemKind::separator;
    return item;
}

const MenuItem* findMenuItem(const Menu& menu, std::string_view action) {
    for (const MenuItem& item : menu) {
        // Without the empty test, a search for an empty action would return the first separator or
        // other item that has none.
        if (!item.action.empty() && item.action == action) {
            // Points into the caller's menu, so it is good only until that menu is changed or
            // destroyed.
            return &item;
        }
        // Searched before the next sibling, so a nested match wins over a later one at this level.
        if (const MenuItem* nested = findMenuItem(item.submenu, action)) {
            return nested;
        }
    }
    return nullptr;
}

void diagnoseMenu(const Menu& menu) {
    if (!TextDiagnostics::installed()) {
        return;
    }
    for (const MenuItem& item : menu) {
        const DiagnosedValue values[] = {
            DiagnosedValue::text("title", item.title),
            DiagnosedValue::text("action", item.action),
            DiagnosedValue::text("argument", item.argument),
        };
        TextDiagnostics::checkBuilt(values);
        diagnoseMenu(item.submenu);
    }
}

} // namespace core
