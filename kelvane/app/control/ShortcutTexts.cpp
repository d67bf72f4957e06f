/*
 * Derives the shortcut texts of the settings window from the stored shortcuts. Each call loads
 * them afresh, so a changed shortcut shows only after the texts are built again.
 */
#include "kelvane/app/control/ShortcutTexts.h"

#include "kelvane/app/control/KelvaneShortcut.h"
#include "kelvane/shared/KelvaneLanguage.h"

namespace kelvane {
namespace {

std::string label(std::string_view name) {
    return name == "automatic" ? kelvaneText("Automatik", "Automatic")
                               : kelvaneText("Ein/Aus", "On/off");
}

std::string buttonTitle(const core::DefaultsStore& defaults, std::string_view name,
                        std::optional<std::string_view> recording) {
    // An empty recording equals no name, so without a recording both buttons show their stored
    // combination.
    if (recording == name) {
        return kelvaneText("Tasten drücken …", "Press keys …");
    }
    // None covers both a switched-off and a malformed entry; either gives, for example,
    // "Automatic: –".
    const auto shortcut = KelvaneShortcut::load(defaults, name);
    return label(name) + ": " + (shortcut ? shortcut->title() : "–");
}

} // namespace

ShortcutTexts shortcutTexts(const core::DefaultsStore& defaults,
                            std::optional<std::string_view> recording) {
    ShortcutTexts texts;
    for (const std::string_view name : KelvaneShortcut::names) {
        texts.buttonTitles.emplace(std::string(name), buttonTitle(defaults, name, recording));
    }
    texts.automaticWeatherTitle =
        kelvaneText("Automatisches Winterwetter", "Automatic winter weather");
    // The suffix follows the stored shortcut even during a recording, which changes only the
    // button's title.
    if (const auto automatic = KelvaneShortcut::load(defaults, "automatic")) {
        texts.automaticWeatherTitle += " (" + automatic->title() + ")";
    }
    if (const auto toggle = KelvaneShortcut::load(defaults, "toggle")) {
        texts.automaticWeatherTooltip =
            toggle->title() + kelvaneText(" schaltet alle Desktop-Effekte ein oder aus.",
                                          " toggles all desktop effects.");
    }
    return texts;
}

} // namespace kelvane
