/*
 * Keeps the walk settings as one encoded string under a single key, which load() decodes and
 * keep() replaces.
 */
#include "kelvane/saver/SaverSettingsFile.h"

#include "platform/core/Log.h"

namespace kelvane {

SaverSettingsFile::SaverSettingsFile(const core::Paths& paths)
    : store(paths.defaultsFile(KelvaneWalkSettings::saverIdentifier)),
      fallbackLanguage(KelvaneLanguage::current()) {}

KelvaneWalkSettings SaverSettingsFile::load() const {
    // Nothing stored and text that does not decode take the same way to the defaults.
    if (auto kept = KelvaneWalkSettings::decode(store.stringValue(key))) {
        return *kept;
    }
    return KelvaneWalkSettings{.language = fallbackLanguage};
}

void SaverSettingsFile::keep(const KelvaneWalkSettings& settings) {
    const std::string text = settings.encode();
    // Compares the encoded texts, so an announcement repeated unchanged causes no write.
    if (store.stringValue(key) == text) {
        return;
    }
    if (auto written = store.set(key, text); !written) {
        core::logWarning("The saver's settings cannot be kept: " + written.error().message);
    }
}

} // namespace kelvane
