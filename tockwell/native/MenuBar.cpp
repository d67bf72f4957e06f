/*
 * Builds the menu bar as plain data in two steps: menuLabelsFor picks the texts for a language,
 * and menuBarFor arranges them into menus and sections, pairing each item's text with its
 * MenuAction. From there on the action is the key: actionName and accelerator map it to strings
 * that don't depend on the language.
 */
#include "tockwell/native/MenuBar.h"

#include "tockwell/native/ProductIdentity.h"

namespace tockwell {

MenuLabels menuLabelsFor(const std::string& languageCode) {
    const std::string product = productName;
    if (languageCode == "de") {
        // Filled by position, so the order must match the fields of MenuLabels. All of them are
        // strings, so a swapped pair would compile and mislabel two entries.
        return {"Über " + product,
                product + " ausblenden",
                product + " beenden",
                "Bearbeiten",
                "Widerrufen",
                "Wiederholen",
                "Ausschneiden",
                "Kopieren",
                "Einsetzen",
                "Alles auswählen",
                "Fenster",
                "Im Dock ablegen",
                "Zoomen",
                "Schließen"};
    }
    // Any code but exactly "de" lands here, "DE" and "de-AT" included; normalize_language yields
    // the form expected above.
    return {"About " + product,
            "Hide " + product,
            "Quit " + product,
            "Edit",
            "Undo",
            "Redo",
            "Cut",
            "Copy",
            "Paste",
            "Select All",
            "Window",
            "Minimize",
            "Zoom",
            "Close"};
}

MenuBar menuBarFor(const MenuLabels& labels) {
    // Brace depth carries the structure: menu, list of sections, section, item. In the first menu
    // each item is a section of its own, while the Edit menu has one section of two items and one
    // of four.
    return {
        {productName,
         {{{labels.about, MenuAction::about}},
          {{labels.hide, MenuAction::hide}},
          {{labels.quit, MenuAction::quit}}}},
        {labels.editMenu,
         {{{labels.undo, MenuAction::undo}, {labels.redo, MenuAction::redo}},
          {{labels.cut, MenuAction::cut},
           {labels.copy, MenuAction::copy},
           {labels.paste, MenuAction::paste},
           {labels.selectAll, MenuAction::selectAll}}}},
        {labels.windowMenu,
         {{{labels.minimize, MenuAction::minimize}, {labels.zoom, MenuAction::zoom}},
          {{labels.closeWindow, MenuAction::closeWindow}}}},
    };
}

std::string actionName(MenuAction action) {
    // Without a default label, compilers can warn when a new MenuAction has no case.
    switch (action) {
    case MenuAction::about:
        return "about";
    case MenuAction::hide:
        return "hide";
    case MenuAction::quit:
        return "quit";
    case MenuAction::undo:
        return "undo";
    case MenuAction::redo:
        return "redo";
    case MenuAction::cut:
        return "cut";
    case MenuAction::copy:
        return "copy";
    case MenuAction::paste:
        return "paste";
    case MenuAction::selectAll:
        return "select-all";
    case MenuAction::minimize:
        return "minimize";
    case MenuAction::zoom:
        return "zoom";
    case MenuAction::closeWindow:
        return "close-window";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

std::string accelerator(MenuAction action) {
    switch (action) {
    case MenuAction::hide:
        return "<Primary>h";
    case MenuAction::quit:
        return "<Primary>q";
    case MenuAction::undo:
        return "<Primary>z";
    case MenuAction::redo:
        return "<Primary><Shift>z";
    case MenuAction::cut:
        return "<Primary>x";
    case MenuAction::copy:
        return "<Primary>c";
    case MenuAction::paste:
        return "<Primary>v";
    case MenuAction::selectAll:
        return "<Primary>a";
    case MenuAction::minimize:
        return "<Primary>m";
    case MenuAction::closeWindow:
        return "<Primary>w";
    // Listed explicitly, so that an action meant to have no shortcut differs from a forgotten one.
    case MenuAction::about:
    case MenuAction::zoom:
        return "";
    }
    return "";
}

} // namespace tockwell
