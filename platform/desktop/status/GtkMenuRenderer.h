// Turns menu data into a GtkMenu: commands, check items, submenus and separators, hidden
// entries included but not shown, each activation reported with a copy of its entry.
#pragma once

#include "platform/core/MenuModel.h"

#include <functional>
#include <gtk/gtk.h>
#include <string_view>

namespace desktop {

using MenuActivation = std::function<void(const core::MenuItem& item)>;

// A new menu with a floating reference; the activation must outlive the menu.
GtkWidget* renderGtkMenu(const core::Menu& menu, const MenuActivation& activation);

// Shows or hides, through all submenus, the entries rendered from items with that action.
void setGtkMenuVisibility(GtkWidget* menu, std::string_view action, core::Visibility visibility);

} // namespace desktop
