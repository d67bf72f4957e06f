/*
 * Builds a GTK menu recursively from menu data and later shows or hides entries in it. Each entry
 * other than a separator carries a heap copy of its menu item as object data, and both the
 * activation handler and the visibility search find their item there. The caller's menu data is
 * therefore not needed after rendering. The activation callback is kept by address, and submenus
 * receive the same reference, so that one object serves the whole tree.
 */
#include "platform/desktop/status/GtkMenuRenderer.h"

#include <string>

namespace desktop {
namespace {

constexpr const char* itemKey = "kelvane-menu-item";

// The item is owned, the activation only pointed to.
struct RenderedItem {
    core::MenuItem item;
    const MenuActivation* activation;
};

void activated(GtkMenuItem* widget, gpointer) {
    const auto* rendered =
        static_cast<const RenderedItem*>(g_object_get_data(G_OBJECT(widget), itemKey));
    // GTK also emits "activate" for an entry that opens a submenu; an empty action keeps such an
    // entry from being reported. An empty callback is skipped too.
    if (rendered && !rendered->item.action.empty() && *rendered->activation) {
        (*rendered->activation)(rendered->item);
    }
}

void applyVisibility(GtkWidget* widget, core::Visibility visibility) {
    if (visibility == core::Visibility::shown) {
        gtk_widget_show(widget);
    } else {
        gtk_widget_hide(widget);
    }
}

GtkWidget* renderItem(const core::MenuItem& item, const MenuActivation& activation) {
    if (item.kind == core::MenuItemKind::separator) {
        return gtk_separator_menu_item_new();
    }
    GtkWidget* widget = nullptr;
    if (item.check == core::CheckMark::none) {
        widget = gtk_menu_item_new_with_label(item.title.c_str());
    } else {
        widget = gtk_check_menu_item_new_with_label(item.title.c_str());
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(widget),
                                       item.check == core::CheckMark::on);
    }
    if (item.kind == core::MenuItemKind::submenu) {
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(widget), renderGtkMenu(item.submenu, activation));
    }
    // The copy lives exactly as long as the widget.
    g_object_set_data_full(G_OBJECT(widget), itemKey, new RenderedItem{item, &activation},
                           [](gpointer data) { delete static_cast<RenderedItem*>(data); });
    // Connected only after the check mark is set, because gtk_check_menu_item_set_active itself
    // emits "activate" when the state changes, and building a menu must not look like a choice.
    g_signal_connect(widget, "activate", G_CALLBACK(activated), nullptr);
    return widget;
}

} // namespace

GtkWidget* renderGtkMenu(const core::Menu& menu, const MenuActivation& activation) {
    GtkWidget* gtkMenu = gtk_menu_new();
    for (const core::MenuItem& item : menu) {
        GtkWidget* widget = renderItem(item, activation);
        gtk_menu_shell_append(GTK_MENU_SHELL(gtkMenu), widget);
        applyVisibility(widget, item.visibility);
    }
    return gtkMenu;
}

void setGtkMenuVisibility(GtkWidget* menu, std::string_view action, core::Visibility visibility) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child; child = child->next) {
        GtkWidget* widget = GTK_WIDGET(child->data);
        const auto* rendered =
            static_cast<const RenderedItem*>(g_object_get_data(G_OBJECT(widget), itemKey));
        // Separators carry no data, so the pointer can be null here. Entries without an action
        // never match, even when the action asked for is empty.
        if (rendered && !rendered->item.action.empty() && rendered->item.action == action) {
            applyVisibility(widget, visibility);
        }
        // The search goes on below an entry whether or not it matched, so equal actions are
        // reached at any depth.
        if (GTK_IS_MENU_ITEM(widget)) {
            if (GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget))) {
                setGtkMenuVisibility(submenu, action, visibility);
            }
        }
    }
    // Frees only the list; the widgets still belong to the menu.
    g_list_free(children);
}

} // namespace desktop
