// The user's preferred languages, read from the environment as GLib reads them: the first
// of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set, as a colon-separated list.
#pragma once

#include "platform/core/Paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The entries in order, trimmed. An empty value, or one holding only separators, counts as
// unset and the next variable is asked; the "C" locale stays in the list. Empty when no
// variable is set.
std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment);

// The language tag of a locale name for the web ("de_DE.UTF-8@euro" gives "de-DE"); none for
// the "C" and "POSIX" locales, which name no language.
std::optional<std::string> languageTag(std::string_view localeName);

} // namespace core
