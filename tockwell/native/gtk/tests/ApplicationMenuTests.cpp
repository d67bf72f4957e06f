/*
 * Checks the menu model by flattening it into strings. describe walks from menus to sections to
 * items and reads each label and action through attribute, so a test can compare titles, order,
 * section breaks and action names in one expectation. No application or window is needed.
 */
#include "tockwell/native/gtk/ApplicationMenu.h"

#include <gtest/gtest.h>

namespace tockwell {
namespace {

// A missing attribute, or one that is not a string, gives an empty string, so it shows up in the
// comparison as an empty label or "()". GLib returns a copy, which is freed once text holds it.
std::string attribute(GMenuModel* model, int index, const char* name) {
    gchar* value = nullptr;
    if (!g_menu_model_get_item_attribute(model, index, name, "s", &value)) {
        return "";
    }
    std::string text = value;
    g_free(value);
    return text;
}

// Menus as "title: item (action) item (action) | item (action)", one section per "|".
std::vector<std::string> describe(GMenuModel* bar) {
    std::vector<std::string> menus;
    for (int menu = 0; menu < g_menu_model_get_n_items(bar); ++menu) {
        std::string text = attribute(bar, menu, G_MENU_ATTRIBUTE_LABEL) + ":";
        GMenuModel* submenu = g_menu_model_get_item_link(bar, menu, G_MENU_LINK_SUBMENU);
        for (int section = 0; section < g_menu_model_get_n_items(submenu); ++section) {
            // Link getters return a new reference, hence the unref after each loop.
            GMenuModel* items = g_menu_model_get_item_link(submenu, section, G_MENU_LINK_SECTION);
            // The bar precedes every section but the first: items a and b in one section and c in
            // the next give "Title: a (x) b (y) | c (z)".
            text += section > 0 ? " |" : "";
            for (int item = 0; item < g_menu_model_get_n_items(items); ++item) {
                text += " " + attribute(items, item, G_MENU_ATTRIBUTE_LABEL) + " (" +
                        attribute(items, item, G_MENU_ATTRIBUTE_ACTION) + ")";
            }
            g_object_unref(items);
        }
        g_object_unref(submenu);
        menus.push_back(text);
    }
    return menus;
}

TEST(ApplicationMenu, GermanMenuModelWithSectionsAndApplicationActions) {
    GMenu* bar = build_macos_menu("de");
    EXPECT_EQ(describe(G_MENU_MODEL(bar)),
              (std::vector<std::string>{
                  "Tockwell: Über Tockwell (app.about) | Tockwell ausblenden (app.hide) | "
                  "Tockwell beenden (app.quit)",
                  "Bearbeiten: Widerrufen (app.undo) Wiederholen (app.redo) | Ausschneiden "
                  "(app.cut) Kopieren (app.copy) Einsetzen (app.paste) Alles auswählen "
                  "(app.select-all)",
                  "Fenster: Im Dock ablegen (app.minimize) Zoomen (app.zoom) | Schließen "
                  "(app.close-window)"}));
    g_object_unref(bar);
}

// French stands for a code without a menu of its own.
TEST(ApplicationMenu, OtherCodesGiveTheEnglishMenu) {
    GMenu* bar = build_macos_menu("fr");
    const auto menus = describe(G_MENU_MODEL(bar));
    // Must hold before menus[0] is read, so it ends the test on failure.
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0], "Tockwell: About Tockwell (app.about) | Hide Tockwell (app.hide) | Quit "
                        "Tockwell (app.quit)");
    g_object_unref(bar);
}

} // namespace
} // namespace tockwell
