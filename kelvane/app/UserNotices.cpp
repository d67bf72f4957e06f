/*
 * Turns a condition into a desktop notification with a headline in the current language, and
 * remembers which conditions were already raised.
 */
#include "kelvane/app/UserNotices.h"

#include "kelvane/shared/KelvaneLanguage.h"

namespace kelvane {
namespace {

std::string summary(UserNotice notice) {
    switch (notice) {
    case UserNotice::noCompositor:
        return kelvaneText("Kelvane kann nichts zeigen", "Kelvane cannot show anything");
    case UserNotice::noTray:
        return kelvaneText("Kelvane hat kein Symbol in der Leiste",
                           "Kelvane has no icon in the panel");
    case UserNotice::settingsDamaged:
        return kelvaneText("Kelvanes Einstellungen waren beschädigt",
                           "Kelvane's settings were damaged");
    }
    // Reached only by a value outside the enumeration, since each named notice returns above.
    return "Kelvane";
}

} // namespace

void UserNotices::raise(UserNotice notice, const std::string& text) {
    // insert() reports true only for a condition not yet in the set. A later raise of the same
    // condition is dropped even when its text differs.
    if (raised.insert(notice).second) {
        notifications.notify(summary(notice), text);
    }
}

// The sentence is split around the path, so both halves must fit together in each language.
std::string damagedSettingsNotice(const std::filesystem::path& copy) {
    return kelvaneText("Die Einstellungsdatei war nicht lesbar; sie liegt nun als ",
                       "The settings file could not be read; it is kept as ") +
           copy.string() +
           kelvaneText(", und Kelvane beginnt mit den Standardeinstellungen.",
                       ", and Kelvane starts with its default settings.");
}

} // namespace kelvane
