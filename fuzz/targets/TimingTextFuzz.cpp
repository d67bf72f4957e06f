// Text typed into a timing field: whatever it is, the stored timing bounds stay whole seconds
// in their ranges, each pair ordered.
#include "fuzz/FuzzSupport.h"
#include "kelvane/app/control/WeatherSettings.h"
#include "platform/core/DefaultsStore.h"

#include <cmath>

namespace {

// The rounding test rejects fractions: 7.5 rounds to 8 and fails, while 7 passes if it lies
// between the setting's limits, both included.
bool inRange(double seconds, const kelvane::NumberSetting& setting) {
    return std::isfinite(seconds) && seconds >= setting.minimum && seconds <= setting.maximum &&
           seconds == std::round(seconds);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the field, so an empty input has nothing to choose with and data[0]
    // must not be read.
    if (size == 0) {
        return 0;
    }
    // The remainder keeps the index inside the table for any byte value; the typed text starts at
    // the second byte and may be empty.
    const auto& setting = kelvane::timingSettings[data[0] % kelvane::timingSettings.size()];
    const std::string_view typed = fuzzing::text(data + 1, size - 1);

    if (const auto parsed = kelvane::parseTimingText(typed)) {
        fuzzing::check(std::isfinite(*parsed), "parsed timing text is finite");
    }

    const auto file = fuzzing::scratchFolder() / "timing/defaults.json";
    std::error_code ignored;
    // Removes what the previous input stored, so that a result depends on this input alone and can
    // be replayed.
    std::filesystem::remove(file, ignored);
    core::DefaultsStore store(file);
    kelvane::WeatherSettings settings(store);
    settings.registerDefaults();
    if (const auto values = settings.storeTimingText(setting.key, typed)) {
        fuzzing::check(values->minimum <= values->maximum, "the pair is ordered");
    }
    // Read back whether or not the text was accepted: refused text must leave valid bounds too.
    const kelvane::TimingBounds bounds = settings.timingBounds();
    fuzzing::check(inRange(bounds.durationMin, kelvane::durationMinSetting) &&
                       inRange(bounds.durationMax, kelvane::durationMaxSetting) &&
                       inRange(bounds.pauseMin, kelvane::pauseMinSetting) &&
                       inRange(bounds.pauseMax, kelvane::pauseMaxSetting),
                   "timing bounds are whole seconds in range");
    fuzzing::check(bounds.durationMin <= bounds.durationMax && bounds.pauseMin <= bounds.pauseMax,
                   "timing bounds are ordered");
    return 0;
}
