// The user's preferred languages, read from the environment as GLib reads them: the first
// of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, as a colon-separated list.
#pragma once

#include "platform/core/Paths.h"

#include <string>
#include <vector>

namespace core {

// The entries in order, trimmed. An empty value, or one holding only separators, counts as
// unset and the next variable is asked; the "C" locale stays in the list. Empty when no
// variable is set.
std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment);

// The locale names as language tags for the web ("de_DE.UTF-8@euro" gives "de-DE"), in order
// and each once; the "C" and "POSIX" locales name no language and are left out.
std::vector<std::string> languageTags(const std::vector<std::string>& localeNames);

} // namespace core
