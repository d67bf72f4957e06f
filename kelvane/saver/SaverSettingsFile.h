// The walk settings the saver last received, kept in its own small defaults file so that it
// starts with them when Kelvane is not running. Holds the announced text unchanged.
#pragma once

#include "kelvane/shared/KelvaneWalkSettings.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Paths.h"

namespace kelvane {

class SaverSettingsFile {
public:
    static constexpr const char* key = "walkSettings";

    explicit SaverSettingsFile(const core::Paths& paths);

    // What was kept; the defaults (everything off, the user's language) when nothing or
    // something unreadable was.
    KelvaneWalkSettings load() const;
    // Writes only when the settings differ from what is kept; failures are logged.
    void keep(const KelvaneWalkSettings& settings);

private:
    core::DefaultsStore store;
    Language fallbackLanguage;
};

} // namespace kelvane
