// The two languages of Tockwell's native menu: "de" or "en", from the user's preferences.
#pragma once

#include "platform/core/Paths.h"

#include <string>
#include <string_view>

namespace tockwell {

// "de" for any text that starts with "de" after trimming and lower-casing, else "en".
std::string normalize_language(std::string_view text);

// The first of the user's preferred languages, taken as GLib takes them: LANGUAGE (a
// colon-separated list), then LC_ALL, LC_MESSAGES and LANG; "en" when none is set.
std::string system_language(const core::EnvironmentLookup& environment);

} // namespace tockwell
