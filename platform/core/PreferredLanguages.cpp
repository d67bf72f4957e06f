/*
 * Turns locale settings into an ordered list of languages. preferredLanguages picks the first
 * variable that yields an entry and splits it; languageTags converts such a list into web tags.
 */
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
        // The last entry has no colon, and npos + 1 would wrap to 0 and hand back the same text
        // for ever, so the list is emptied explicitly.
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

std::vector<std::string> languageTags(const std::vector<std::string>& localeNames) {
    std::vector<std::string> tags;
    for (const std::string& locale : localeNames) {
        // Encoding and modifier say nothing about the language.
        std::string tag = locale.substr(0, locale.find_first_of(".@"));
        if (tag.empty() || tag == "C" || tag == "POSIX") {
            continue;
        }
        std::ranges::replace(tag, '_', '-');
        // Compared after the conversion, so "de_DE.UTF-8" and "de_DE@euro" leave a single "de-DE",
        // at the earlier position.
        if (std::ranges::find(tags, tag) == tags.end()) {
            tags.push_back(std::move(tag));
        }
    }
    return tags;
}

} // namespace core
