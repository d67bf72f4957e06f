#include "platform/core/PreferredLanguages.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace core {
namespace {

std::vector<std::string> splitLanguageList(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const std::string_view entry = trimmed(list.substr(0, colon)); !entry.empty()) {
            entries.emplace_back(entry);
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return entries;
}

} // namespace

std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment) {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = environment(variable)) {
            if (auto entries = splitLanguageList(*value); !entries.empty()) {
                return entries;
            }
        }
    }
    return {};
}

std::optional<std::string> languageTag(std::string_view localeName) {
    // Encoding and modifier say nothing about the language.
    const std::string_view language = localeName.substr(0, localeName.find_first_of(".@"));
    if (language.empty() || language == "C" || language == "POSIX") {
        return std::nullopt;
    }
    std::string tag(language);
    std::ranges::replace(tag, '_', '-');
    return tag;
}

} // namespace core
