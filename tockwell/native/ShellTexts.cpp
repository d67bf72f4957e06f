/*
 * Picks the button words by exact match, so "de-AT" gets English.
 */
#include "tockwell/native/ShellTexts.h"

namespace tockwell {

ShellTexts shellTextsFor(const std::string& languageCode) {
    if (languageCode == "de") {
        return {"OK", "Abbrechen", "Schlummern", "Beenden"};
    }
    return {"OK", "Cancel", "Snooze", "Stop"};
}

} // namespace tockwell
