/*
 * Reduces a language text, or the user's first language preference, to "de" or "en".
 */
#include "tockwell/native/Language.h"

#include "platform/core/PreferredLanguages.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cctype>

namespace tockwell {

std::string normalize_language(std::string_view text) {
    std::string lowered(core::trimmed(text));
    std::ranges::transform(lowered, lowered.begin(), [](char character) {
        // std::tolower is undefined for most negative values, which non-ASCII bytes have where
        // char is signed.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    });
    return lowered.starts_with("de") ? "de" : "en";
}

std::string system_language(const core::EnvironmentLookup& environment) {
    const auto preferred = core::preferredLanguages(environment);
    // Later preferences don't count: French before German gives "en".
    return preferred.empty() ? "en" : normalize_language(preferred.front());
}

} // namespace tockwell
