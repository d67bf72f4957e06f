// The texts the shell shows outside the menu, in the page's language: the buttons of the
// page's dialogs and of the ringing notification.
#pragma once

#include <string>

namespace tockwell {

struct ShellTexts {
    std::string ok;
    std::string cancel;
    std::string snooze;
    std::string stop;
};

// "de" selects German, every other code English; the words are the page's own.
ShellTexts shellTextsFor(const std::string& languageCode);

} // namespace tockwell
