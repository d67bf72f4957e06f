// The walk settings Kelvane announces to its screen saver: walker, language, sled and clock
// as one text "walk|language|sled|clock", e.g. "1|de|0|1". The saver reads it with decode,
// which also accepts the shorter texts of earlier versions.
#pragma once

#include "kelvane/shared/KelvaneLanguage.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

struct KelvaneWalkSettings {
    static constexpr const char* key = "kelvaneWalkEnabled";
    static constexpr const char* sledKey = "kelvaneSledEnabled";
    static constexpr const char* clockKey = "kelvaneSaverClock";

    // Kelvane and its saver talk in signals on the session bus: Kelvane announces the text
    // with "settings", the saver asks for it with "request" when it starts (signals are not
    // kept for late listeners).
    static constexpr const char* busPath = "/local/kelvane/saver";
    static constexpr const char* busInterface = "local.kelvane.saver";
    static constexpr const char* announcement = "settings";
    static constexpr const char* request = "request";
    // The saver's identifier, also the name of its own settings file's folder.
    static constexpr const char* saverIdentifier = "local.kelvane.saver";

    bool walk = false;
    bool sled = false;
    bool clock = false;
    Language language = Language::english;

    friend bool operator==(const KelvaneWalkSettings&, const KelvaneWalkSettings&) = default;

    std::string encode() const;
    // None for absent or malformed text.
    static std::optional<KelvaneWalkSettings> decode(std::optional<std::string_view> text);
};

} // namespace kelvane
