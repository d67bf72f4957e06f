/*
 * Converts the walk settings to a text joined by bars and back. Encoding writes four pieces, while
 * decoding takes two to four and rejects the whole text if one piece is invalid.
 */
#include "kelvane/shared/KelvaneWalkSettings.h"

#include <vector>

namespace kelvane {
namespace {

std::string_view flag(bool on) {
    return on ? "1" : "0";
}

bool isFlag(std::string_view piece) {
    return piece == "0" || piece == "1";
}

// The pieces between "|", empty ones dropped.
std::vector<std::string_view> pieces(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        const std::string_view piece = text.substr(0, bar);
        if (!piece.empty()) {
            found.push_back(piece);
        }
        // The end needs its own case: npos + 1 wraps to 0, so the loop would start over with the
        // same text forever.
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    }
    return found;
}

} // namespace

std::string KelvaneWalkSettings::encode() const {
    std::string text;
    for (const std::string_view piece :
         {flag(walk), std::string_view(language == Language::german ? "de" : "en"), flag(sled),
          flag(clock)}) {
        if (!text.empty()) {
            text += '|';
        }
        text += piece;
    }
    return text;
}

std::optional<KelvaneWalkSettings>
KelvaneWalkSettings::decode(std::optional<std::string_view> text) {
    if (!text) {
        return std::nullopt;
    }
    const std::vector<std::string_view> found = pieces(*text);
    // The size is tested first, because found[0] and found[1] exist only from two pieces on.
    if (found.size() < 2 || found.size() > 4 || !isFlag(found[0]) ||
        (found[1] != "de" && found[1] != "en")) {
        return std::nullopt;
    }
    for (std::size_t index = 2; index < found.size(); ++index) {
        if (!isFlag(found[index])) {
            return std::nullopt;
        }
    }
    // Pieces left out of a shorter text count as off, so "1|de" means walking in German without
    // sled or clock.
    return KelvaneWalkSettings{
        .walk = found[0] == "1",
        .sled = found.size() > 2 && found[2] == "1",
        .clock = found.size() > 3 && found[3] == "1",
        .language = found[1] == "de" ? Language::german : Language::english,
    };
}

} // namespace kelvane
