#include "tockwell/native/Language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tockwell {
namespace {

bool isWhiteSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string normalize_language(std::string_view text) {
    std::string lowered(trimmed(text));
    std::ranges::transform(lowered, lowered.begin(), [](char character) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    });
    return lowered.starts_with("de") ? "de" : "en";
}

std::string system_language(const core::EnvironmentLookup& environment) {
    static constexpr std::array<const char*, 4> variables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                             "LANG"};
    for (const char* variable : variables) {
        const auto value = environment(variable);
        if (!value) {
            continue;
        }
        // Only LANGUAGE holds a list; its empty entries are skipped the way GLib skips them.
        std::string_view rest = *value;
        while (!rest.empty()) {
            const auto end = rest.find(':');
            const std::string_view entry = trimmed(rest.substr(0, end));
            if (!entry.empty()) {
                return normalize_language(entry);
            }
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return "en";
}

} // namespace tockwell
