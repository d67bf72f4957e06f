/*
 * Checks the menu that buildStatusMenu() makes from a StatusMenuContent: its titles, actions,
 * order, check marks and visibility. The menu is plain data, so the tests read items by position
 * and need no window or tray. Titles depend on the shared language setting, which is why each test
 * sets it before building.
 */
#include "kelvane/app/control/StatusMenu.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// Leaves the other fields at their defaults, so a difference in the menu comes from the shortcut
// title alone.
StatusMenuContent withShortcut(std::optional<std::string> title) {
    StatusMenuContent content;
    content.toggleShortcutTitle = std::move(title);
    return content;
}

// Hidden items are listed too, since visibility is not looked at; the Dock permission entry
// therefore appears even with default content.
std::vector<std::string> titles(const core::Menu& menu) {
    std::vector<std::string> result;
    for (const auto& item : menu) {
        result.push_back(item.title);
    }
    return result;
}

std::vector<std::string> actions(const core::Menu& menu) {
    std::vector<std::string> result;
    for (const auto& item : menu) {
        result.push_back(item.action);
    }
    return result;
}

// Titles and actions are compared as whole lists, so an added, dropped or moved item fails here.
// The two lists run in parallel: \"Desklets\" at index 1 has an empty action because it opens a
// submenu. Other tests rely on these positions, such as 3 for the automatic toggle and 6 for the
// winter weather toggle.
TEST(StatusMenu, EnglishTitlesActionsAndOrder) {
    KelvaneLanguage::set(Language::english);
    const core::Menu menu = buildStatusMenu({});
    EXPECT_EQ(titles(menu),
              (std::vector<std::string>{"Settings", "Desklets", "Dock snow: permission needed …",
                                        "Toggle automatic weather", "Snow", "Snow clouds",
                                        "Toggle winter weather", "Screen saver preview",
                                        "Screen saver settings …", "About Kelvane and license …",
                                        "Quit Kelvane"}));
    EXPECT_EQ(actions(menu),
              (std::vector<std::string>{"showSettings", "", "requestDockAccess", "toggleAutomatic",
                                        "snowNow", "cloudsNow", "toggleWeather", "showPreview",
                                        "openSaverSettings", "showLicense", "quit"}));
    for (const auto& item : menu) {
        EXPECT_NE(item.kind, core::MenuItemKind::separator) << "the menu has no separators";
    }
}

TEST(StatusMenu, GermanTitlesWithTheToggleShortcut) {
    KelvaneLanguage::set(Language::german);
    const core::Menu menu = buildStatusMenu(withShortcut("⌃⌥⇧W"));
    EXPECT_EQ(
        titles(menu),
        (std::vector<std::string>{
            "Einstellungen", "Desklets", "Dock-Schnee: Freigabe fehlt …", "Automatik umschalten",
            "Schnee", "Schneewolken", "Winterwetter ein/aus (⌃⌥⇧W)", "Bildschirmschoner-Vorschau",
            "Bildschirmschoner-Einstellungen …", "Über Kelvane und Lizenz …", "App beenden"}));
}

TEST(StatusMenu, TheToggleTitleCarriesTheShortcutOnlyWhileItIsSet) {
    KelvaneLanguage::set(Language::english);
    EXPECT_EQ(buildStatusMenu(withShortcut("⇧⌘A"))[6].title, "Toggle winter weather (⇧⌘A)");
    // Without a shortcut the parentheses must go as well, not stay behind empty.
    EXPECT_EQ(buildStatusMenu(withShortcut(std::nullopt))[6].title, "Toggle winter weather");
}

TEST(StatusMenu, TheAutomaticToggleShowsTheModeAsACheckMark) {
    KelvaneLanguage::set(Language::english);
    // Off and on are both states of a checkable item, while none marks an item without a check.
    // The automatic toggle must therefore pass off through and not turn it into none.
    for (const core::CheckMark mode : {core::CheckMark::off, core::CheckMark::on}) {
        StatusMenuContent content;
        content.automaticWeather = mode;
        const core::MenuItem automatic = buildStatusMenu(content)[3];
        EXPECT_EQ(automatic.title, "Toggle automatic weather");
        EXPECT_EQ(automatic.check, mode);
    }
    for (const auto& item : buildStatusMenu({})) {
        if (item.action != statusAction::toggleAutomatic) {
            EXPECT_EQ(item.check, core::CheckMark::none) << item.title;
        }
    }
}

TEST(StatusMenu, CarriesTheDeskletSubmenuAndTheDockPermissionVisibility) {
    KelvaneLanguage::set(Language::english);
    // One checked command and a separator show that the submenu arrives with its size and check
    // state intact. The rule against separators applies to the top level.
    core::Menu desklets{core::commandItem("Load", "toggle:"), core::separatorItem()};
    desklets[0].check = core::CheckMark::on;
    StatusMenuContent content;
    content.deskletMenu = desklets;
    const core::Menu hidden = buildStatusMenu(content);
    EXPECT_EQ(hidden[1].kind, core::MenuItemKind::submenu);
    ASSERT_EQ(hidden[1].submenu.size(), 2u);
    EXPECT_EQ(hidden[1].submenu[0].check, core::CheckMark::on);
    // dockPermission has not been set yet, so this also fixes its default as hidden. The item
    // keeps its place at index 2 either way, and the positions after it do not shift.
    EXPECT_EQ(hidden[2].visibility, core::Visibility::hidden);

    content.dockPermission = core::Visibility::shown;
    const core::Menu shown = buildStatusMenu(content);
    EXPECT_EQ(shown[2].visibility, core::Visibility::shown);
    EXPECT_EQ(shown[2].action, "requestDockAccess");
}

} // namespace
} // namespace kelvane
