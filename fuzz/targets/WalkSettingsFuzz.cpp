// The walk-settings text the screen saver receives over the session bus, where any program
// may send one: decoding never crashes, and what decodes encodes to a text that decodes to
// the same settings.
#include "fuzz/FuzzSupport.h"
#include "kelvane/shared/KelvaneWalkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto settings = kelvane::KelvaneWalkSettings::decode(fuzzing::text(data, size));
    if (!settings) {
        return 0;
    }
    const std::string encoded = settings->encode();
    fuzzing::check(kelvane::KelvaneWalkSettings::decode(encoded) == settings,
                   "encoded walk settings decode to the same");
    return 0;
}
