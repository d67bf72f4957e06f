/*
 * Decides whether Kelvane speaks English or German and keeps the answer for the process. The first
 * question settles it from the stored choice or, failing that, from the environment; later calls
 * read one shared flag. A change sets the flag and writes the choice to the defaults for the next
 * run.
 */
#include "kelvane/app/control/KelvaneLanguage.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"

#include <atomic>
#include <mutex>

namespace kelvane {
namespace {

// Atomic because call_once guards only the first decision, while set() may write later as another
// thread reads.
std::atomic<bool> englishChosen{false};
std::once_flag firstUse;

// Splits at colons and skips empty entries: "de_AT::en" gives "de_AT" and "en". A list without a
// colon is one entry.
std::vector<std::string> splitLanguageList(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) {
            entries.emplace_back(entry);
        }
        if (colon == std::string_view::npos) {
            break;
        }
        list.remove_prefix(colon + 1);
    }
    return entries;
}

void decideAtFirstUse() {
    std::call_once(firstUse, [] {
        const core::Paths paths = core::Paths::fromProcessEnvironment();
        englishChosen = KelvaneLanguage::prefersEnglish(
            KelvaneLanguage::storedChoice(paths),
            KelvaneLanguage::preferredLanguages(core::processEnvironment()));
    });
}

} // namespace

bool KelvaneLanguage::prefersEnglish(const std::optional<std::string>& stored,
                                     const std::vector<std::string>& preferredLanguages) {
    // A stored choice outranks the environment. Any stored text other than "en" means German.
    if (stored) {
        return *stored == "en";
    }
    if (preferredLanguages.empty()) {
        return false;
    }
    // Only the first entry counts: "de_AT" then "en" gives German, "en_US" then "de" gives
    // English.
    return !preferredLanguages.front().starts_with("de");
}

std::vector<std::string>
KelvaneLanguage::preferredLanguages(const core::EnvironmentLookup& environment) {
    // The first variable that has a value decides alone; the lists are not merged.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(variable)) {
            return splitLanguageList(*value);
        }
    }
    return {};
}

// Reads the defaults file directly, so the language can be settled before any DefaultsStore is at
// hand. No file is the normal first run and stays silent, while a file that cannot be read is
// logged.
std::optional<std::string> KelvaneLanguage::storedChoice(const core::Paths& paths) {
    const auto file = paths.defaultsFile("kelvane");
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return std::nullopt;
    }
    auto contents = core::readJsonFile(file);
    if (!contents) {
        core::logWarning("cannot read the language choice: " + contents.error().message);
        return std::nullopt;
    }
    if (!contents->is_object()) {
        return std::nullopt;
    }
    auto found = contents->find(std::string(key));
    if (found == contents->end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

bool KelvaneLanguage::english() {
    decideAtFirstUse();
    return englishChosen;
}

void KelvaneLanguage::set(Language language) {
    // Settle the first-use decision first, so that it can never overwrite this choice.
    decideAtFirstUse();
    englishChosen = language == Language::english;
}

std::string KelvaneLanguage::code() {
    return english() ? "en" : "de";
}

// The switch comes before the write and the reply, because code() and kelvaneText() follow the
// current language. The confirmation therefore appears in the language just chosen.
std::string KelvaneLanguage::change(Language language, core::DefaultsStore& store) {
    set(language);
    // A failed write is logged by the store; the switch still holds for this run.
    (void)store.set(std::string(key), code());
    return kelvaneText("Sprache: Deutsch.", "Language: English.");
}

} // namespace kelvane
