/*
 * Flattens whole menu bars into lists of titles and compares them with literal lists, so a changed
 * word, order or section break fails a test. The bars come from menuBarFor, fed with the labels
 * that menuLabelsFor picks for a language code. Two further tests check that choice of labels by
 * code and the uniqueness of action names and shortcuts.
 */
#include "tockwell/native/MenuBar.h"

#include <gtest/gtest.h>
#include <set>

namespace tockwell {
namespace {

// A dash closes each section, the last one included, so section breaks can be compared as plain
// strings. A menu with the sections Undo, Redo and Cut becomes title, Undo, Redo, dash, Cut, dash.
std::vector<std::string> titlesOf(const MenuBar& bar) {
    std::vector<std::string> titles;
    for (const MenuBarMenu& menu : bar) {
        titles.push_back(menu.title);
        for (const MenuBarSection& section : menu.sections) {
            for (const MenuBarItem& item : section) {
                titles.push_back(item.title);
            }
            titles.push_back("—");
        }
    }
    return titles;
}

TEST(MenuBar, EnglishTitlesInOrderWithSeparators) {
    // The 22 entries are 3 menu titles, 12 items and 7 section ends. A menu title has no marker of
    // its own: it is the entry that follows the previous menu's last dash.
    const std::vector<std::string> expected = {"Tockwell",   "About Tockwell",
                                               "—",          "Hide Tockwell",
                                               "—",          "Quit Tockwell",
                                               "—",          "Edit",
                                               "Undo",       "Redo",
                                               "—",          "Cut",
                                               "Copy",       "Paste",
                                               "Select All", "—",
                                               "Window",     "Minimize",
                                               "Zoom",       "—",
                                               "Close",      "—"};
    EXPECT_EQ(titlesOf(menuBarFor(menuLabelsFor("en"))), expected);
}

TEST(MenuBar, GermanTitlesCarryTheProductName) {
    // The shape matches the English list entry for entry. German puts the product name before the
    // verb in "Tockwell beenden", so a label cannot be built by appending the name to a translated
    // word.
    const std::vector<std::string> expected = {"Tockwell",
                                               "Über Tockwell",
                                               "—",
                                               "Tockwell ausblenden",
                                               "—",
                                               "Tockwell beenden",
                                               "—",
                                               "Bearbeiten",
                                               "Widerrufen",
                                               "Wiederholen",
                                               "—",
                                               "Ausschneiden",
                                               "Kopieren",
                                               "Einsetzen",
                                               "Alles auswählen",
                                               "—",
                                               "Fenster",
                                               "Im Dock ablegen",
                                               "Zoomen",
                                               "—",
                                               "Schließen",
                                               "—"};
    EXPECT_EQ(titlesOf(menuBarFor(menuLabelsFor("de"))), expected);
}

TEST(MenuBar, EveryCodeButDeIsEnglish) {
    // An unknown code, an empty one and an upper-case one all fall back to English; the match on
    // "de" is case-sensitive.
    EXPECT_EQ(menuLabelsFor("fr").quit, "Quit Tockwell");
    EXPECT_EQ(menuLabelsFor("").quit, "Quit Tockwell");
    EXPECT_EQ(menuLabelsFor("DE").quit, "Quit Tockwell");
}

TEST(MenuBar, ActionsAndShortcutsAreDistinct) {
    std::set<std::string> names;
    std::set<std::string> shortcuts;
    // The sets drop duplicates while the counters do not, so two items sharing a name or shortcut
    // leave the set smaller than its count.
    std::size_t items = 0;
    std::size_t withShortcut = 0;
    for (const MenuBarMenu& menu : menuBarFor(menuLabelsFor("en"))) {
        for (const MenuBarSection& section : menu.sections) {
            for (const MenuBarItem& item : section) {
                ++items;
                names.insert(actionName(item.action));
                // An empty accelerator means the item has no shortcut. Such items are left out of
                // both figures, since several empty strings would look like a clash.
                if (!accelerator(item.action).empty()) {
                    ++withShortcut;
                    shortcuts.insert(accelerator(item.action));
                }
            }
        }
    }
    // This is 3 items in the first menu, 6 under Edit and 3 under Window. A new item must change
    // this number as well as both title lists.
    EXPECT_EQ(items, 12u);
    EXPECT_EQ(names.size(), items);
    EXPECT_EQ(shortcuts.size(), withShortcut);
    EXPECT_EQ(accelerator(MenuAction::quit), "<Primary>q");
}

} // namespace
} // namespace tockwell
