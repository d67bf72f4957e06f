/*
 * Exercises the menu renderer on real GTK widgets, which needs a display. The fixture renders one
 * model with a plain command, a submenu and a hidden entry, and records each reported activation.
 * The tests then look at the widgets by position, activate them, or change their visibility, so
 * the order of entries in the model matters to all of them.
 */
#include "platform/desktop/status/GtkMenuRenderer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace desktop {
namespace {

// Hidden children are listed too, so positions match the model whatever is shown. The pointers are
// borrowed and valid only while the menu lives.
std::vector<GtkWidget*> childrenOf(GtkWidget* menu) {
    std::vector<GtkWidget*> result;
    GList* children = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* child = children; child; child = child->next) {
        result.push_back(GTK_WIDGET(child->data));
    }
    g_list_free(children);
    return result;
}

std::string labelOf(GtkWidget* item) {
    return gtk_menu_item_get_label(GTK_MENU_ITEM(item));
}

// The activation is a member because the rendered entries keep its address; TearDown drops the
// menu while that member still exists.
class GtkMenuRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so no test runs on a null
        // menu.
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
        // The two check entries share the action "toggle:" and differ only in argument and check
        // mark, so the tests can tell whether one entry or both were affected.
        core::MenuItem load = core::commandItem("Load", "toggle:");
        load.argument = "load";
        load.check = core::CheckMark::on;
        core::MenuItem system = core::commandItem("System", "toggle:");
        system.argument = "system";
        system.check = core::CheckMark::off;
        core::MenuItem permission = core::commandItem("Permission …", "requestDockAccess");
        permission.visibility = core::Visibility::hidden;
        const core::Menu model{
            core::commandItem("Snow", "snowNow"),
            core::submenuItem("Desklets", {load, system, core::separatorItem(),
                                           core::commandItem("Open Tockwell", "openTockwell")}),
            permission,
        };
        // Takes over the floating reference, so the fixture owns the menu without any parent
        // widget.
        menu = GTK_WIDGET(g_object_ref_sink(renderGtkMenu(model, activation)));
    }
    // Does nothing when the menu is null, as after a failed SetUp.
    void TearDown() override { g_clear_object(&menu); }

    std::vector<core::MenuItem> chosen;
    MenuActivation activation = [this](const core::MenuItem& item) { chosen.push_back(item); };
    GtkWidget* menu = nullptr;
};

TEST_F(GtkMenuRendererTest, RendersTitlesChecksSeparatorsAndHiddenEntries) {
    const auto items = childrenOf(menu);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(labelOf(items[0]), "Snow");
    EXPECT_TRUE(gtk_widget_get_visible(items[0]));
    EXPECT_FALSE(GTK_IS_CHECK_MENU_ITEM(items[0]));
    EXPECT_EQ(labelOf(items[2]), "Permission …");
    EXPECT_FALSE(gtk_widget_get_visible(items[2]));

    GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(items[1]));
    ASSERT_NE(submenu, nullptr);
    const auto desklets = childrenOf(submenu);
    ASSERT_EQ(desklets.size(), 4u);
    // Stops the test here if the type is wrong, before the casts below rely on it.
    ASSERT_TRUE(GTK_IS_CHECK_MENU_ITEM(desklets[0]));
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(desklets[0])));
    EXPECT_FALSE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(desklets[1])));
    EXPECT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(desklets[2]));
    EXPECT_EQ(labelOf(desklets[3]), "Open Tockwell");
}

TEST_F(GtkMenuRendererTest, ActivationHandsBackTheChosenEntry) {
    const auto items = childrenOf(menu);
    gtk_menu_item_activate(GTK_MENU_ITEM(items[0]));
    gtk_menu_item_activate(GTK_MENU_ITEM(items[1])) /* opens the submenu only */;
    const auto desklets = childrenOf(gtk_menu_item_get_submenu(GTK_MENU_ITEM(items[1])));
    // The second entry is "System", so the argument shows that the right one of two equal actions
    // was reported.
    gtk_menu_item_activate(GTK_MENU_ITEM(desklets[1]));

    // Two reports for three activations: opening the submenu is not one. Nor is the check mark set
    // on "Load" while the menu was built.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].action, "snowNow");
    EXPECT_EQ(chosen[1].action, "toggle:");
    EXPECT_EQ(chosen[1].argument, "system");
}

// Covers both directions: an entry hidden by the model is shown, and one action hides two entries
// a level down.
TEST_F(GtkMenuRendererTest, VisibilityChangesReachEntriesInSubmenus) {
    setGtkMenuVisibility(menu, "requestDockAccess", core::Visibility::shown);
    setGtkMenuVisibility(menu, "toggle:", core::Visibility::hidden);
    const auto items = childrenOf(menu);
    EXPECT_TRUE(gtk_widget_get_visible(items[2]));
    const auto desklets = childrenOf(gtk_menu_item_get_submenu(GTK_MENU_ITEM(items[1])));
    EXPECT_FALSE(gtk_widget_get_visible(desklets[0]));
    EXPECT_FALSE(gtk_widget_get_visible(desklets[1]));
    // A neighbour with another action in the same submenu has to stay visible.
    EXPECT_TRUE(gtk_widget_get_visible(desklets[3]));
    EXPECT_TRUE(gtk_widget_get_visible(items[0])) << "other entries keep their state";
}

} // namespace
} // namespace desktop
