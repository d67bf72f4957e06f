// The two languages of Tockwell's native menu: "de" or "en", from the user's preferences.
#pragma once

#include "platform/core/Paths.h"

#include <string>
#include <string_view>

namespace tockwell {

// "de" for any text that starts with "de" after trimming and lower-casing, else "en".
std::string normalize_language(std::string_view text);

// The first of the user's preferred languages, normalized; "en" when there is none.
std::string system_language(const core::EnvironmentLookup& environment);

} // namespace tockwell
