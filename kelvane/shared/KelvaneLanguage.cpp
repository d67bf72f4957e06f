/*
 * Holds the language of the process in one atomic flag. The first read or set settles it from the
 * stored choice and the preferred languages; after that only set changes it. Reading the stored
 * choice treats an absent file, broken JSON and a value of the wrong type alike, as no choice.
 */
#include "kelvane/shared/KelvaneLanguage.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/PreferredLanguages.h"

#include <atomic>
#include <mutex>

namespace kelvane {
namespace {

// Atomic because call_once guards only the first decision, while later calls to set may run
// alongside readers.
std::atomic<bool> englishChosen{false};
std::once_flag firstUse;

void decideAtFirstUse() {
    // Threads arriving during the decision wait for it, so none reads the flag's initial value.
    std::call_once(firstUse, [] {
        const core::Paths paths = core::Paths::fromProcessEnvironment();
        englishChosen =
            KelvaneLanguage::prefersEnglish(KelvaneLanguage::storedChoice(paths),
                                            core::preferredLanguages(core::processEnvironment()));
    });
}

} // namespace

bool KelvaneLanguage::prefersEnglish(const std::optional<std::string>& stored,
                                     const std::vector<std::string>& preferredLanguages) {
    if (stored) {
        return *stored == "en";
    }
    if (preferredLanguages.empty()) {
        return false;
    }
    return !preferredLanguages.front().starts_with("de");
}

std::optional<std::string> KelvaneLanguage::storedChoice(const core::Paths& paths) {
    const auto file = paths.defaultsFile("kelvane");
    // With an error code, exists reports a failed lookup as false instead of throwing.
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

std::string KelvaneLanguage::change(Language language, core::DefaultsStore& store) {
    set(language);
    // A failed write is logged by the store; the switch still holds for this run.
    (void)store.set(std::string(key), code());
    return kelvaneText("Sprache: Deutsch.", "Language: English.");
}

} // namespace kelvane
