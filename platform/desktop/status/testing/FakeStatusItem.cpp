/*
 * Stands in for the tray by keeping the menu as plain data. Visibility changes edit that stored
 * copy, and choosing an entry searches it, so a hidden entry cannot be chosen until it is shown
 * again.
 */
#include "platform/desktop/status/testing/FakeStatusItem.h"

namespace desktop {
namespace {

void applyVisibility(core::Menu& menu, std::string_view action, core::Visibility visibility) {
    for (core::MenuItem& item : menu) {
        if (!item.action.empty() && item.action == action) {
            item.visibility = visibility;
        }
        applyVisibility(item.submenu, action, visibility);
    }
}

const core::MenuItem* findShown(const core::Menu& menu, std::string_view action) {
    for (const core::MenuItem& item : menu) {
        // Skips the whole entry, so shown items inside a hidden submenu are not found either, just
        // as a user could not reach them.
        if (item.visibility == core::Visibility::hidden) {
            continue;
        }
        if (!item.action.empty() && item.action == action) {
            return &item;
        }
        if (const core::MenuItem* nested = findShown(item.submenu, action)) {
            return nested;
        }
    }
    return nullptr;
}

} // namespace

void FakeStatusItem::setMenu(const core::Menu& newMenu) {
    currentMenu = newMenu;
    ++builds;
}

void FakeStatusItem::setVisibility(std::string_view action, core::Visibility visibility) {
    applyVisibility(currentMenu, action, visibility);
}

bool FakeStatusItem::choose(std::string_view action) {
    // Runs before the search, so changes the handler makes to the menu already count for this
    // choice. It is called even if nothing is found afterwards.
    if (handlers.menuOpening) {
        handlers.menuOpening();
    }
    // Copied first: the action may rebuild the menu.
    const core::MenuItem* found = findShown(currentMenu, action);
    if (!found) {
        return false;
    }
    const core::MenuItem chosen = *found;
    if (handlers.activate) {
        handlers.activate(chosen);
    }
    return true;
}

} // namespace desktop
