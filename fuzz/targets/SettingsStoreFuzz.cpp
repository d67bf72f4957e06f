// The settings file as anything may have left it: loading never crashes, the weather settings
// read from it stay in their ranges, and a loaded store can be saved in a form that loads
// again without being taken for damaged.
#include "fuzz/FuzzSupport.h"
#include "kelvane/app/control/WeatherSettings.h"
#include "platform/core/DefaultsStore.h"

#include <cmath>

namespace {

namespace fs = std::filesystem;

int damagedCopies(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        count += entry.path().filename().string().starts_with("defaults.json.damaged-") ? 1 : 0;
    }
    return count;
}

bool fraction(double value) {
    return std::isfinite(value) && value >= 0 && value <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzzing::scratchFolder() / "settings";
    const fs::path file = folder / "defaults.json";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fuzzing::plantFile(file, fuzzing::text(data, size));

    core::DefaultsStore store(file);
    kelvane::WeatherSettings settings(store);
    settings.registerDefaults();
    const kelvane::WeatherOptions options = settings.weatherOptions();
    fuzzing::check(fraction(options.extent) && fraction(options.density) &&
                       fraction(options.intensity) && fraction(options.windStrength),
                   "weather options are fractions");
    const kelvane::TimingBounds bounds = settings.timingBounds();
    fuzzing::check(bounds.durationMin <= bounds.durationMax && bounds.pauseMin <= bounds.pauseMax,
                   "timing bounds are ordered");

    const int copiesBefore = damagedCopies(folder);
    if (!store.set(std::string(kelvane::automaticKey), true)) {
        return 0; // refused as unsavable; the file on disk is untouched
    }
    const core::DefaultsStore reopened(file);
    fuzzing::check(reopened.boolValue(std::string(kelvane::automaticKey)),
                   "a saved change loads again");
    fuzzing::check(damagedCopies(folder) == copiesBefore, "a saved file never reads as damaged");
    return 0;
}
