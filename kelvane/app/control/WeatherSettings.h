// Kelvane's weather and timing settings in the defaults store: the registered defaults, the
// weather options and ordered timing bounds read from it, and the validated writes of the
// sliders, the keep-snow checkbox and the timing fields.
#pragma once

#include "kelvane/scene/WeatherOptions.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Error.h"

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

enum class OnOff { off, on };

// A number kept in the store, with the fallback and the range that a reader accepts.
struct NumberSetting {
    std::string_view key;
    double registeredDefault;
    double minimum;
    double maximum;
};

inline constexpr double longestTimingSeconds = 86400;

// Percentages, so that every weather option is a fraction 0…1. (The settings window's sliders
// offer less: 10 to 100, the wind 0 to 100.)
inline constexpr NumberSetting extentSetting{"extent", 70, 0, 100};
inline constexpr NumberSetting densitySetting{"density", 70, 0, 100};
inline constexpr NumberSetting intensitySetting{"intensity", 65, 0, 100};
inline constexpr NumberSetting windSetting{"wind", 25, 0, 100};
// Seconds; the ranges are those the timing fields accept.
inline constexpr NumberSetting durationMinSetting{"durationMin", 25, 5, longestTimingSeconds};
inline constexpr NumberSetting durationMaxSetting{"durationMax", 65, 5, longestTimingSeconds};
inline constexpr NumberSetting pauseMinSetting{"pauseMin", 120, 2, longestTimingSeconds};
inline constexpr NumberSetting pauseMaxSetting{"pauseMax", 360, 2, longestTimingSeconds};

inline constexpr std::array<NumberSetting, 4> sliderSettings{extentSetting, densitySetting,
                                                             intensitySetting, windSetting};
inline constexpr std::array<NumberSetting, 4> timingSettings{durationMinSetting, durationMaxSetting,
                                                             pauseMinSetting, pauseMaxSetting};

inline constexpr std::string_view retainKey = "retain";
inline constexpr std::string_view automaticKey = "automatic";

// Seconds, each pair ordered.
struct TimingBounds {
    double durationMin = durationMinSetting.registeredDefault;
    double durationMax = durationMaxSetting.registeredDefault;
    double pauseMin = pauseMinSetting.registeredDefault;
    double pauseMax = pauseMaxSetting.registeredDefault;

    friend bool operator==(const TimingBounds&, const TimingBounds&) = default;
};

// What the two fields of a timing pair show after one of them changed: whole seconds.
struct TimingFieldValues {
    std::string minimumKey;
    double minimum = 0;
    std::string maximumKey;
    double maximum = 0;
};

// Reads and writes the settings above. A stored value of the wrong type, out of range or
// not finite reads as the fallback or the nearest bound; the store itself is left as the
// user wrote it.
class WeatherSettings {
public:
    explicit WeatherSettings(core::DefaultsStore& defaults) : store(defaults) {}

    // Registers the nine defaults; stored values are never touched.
    void registerDefaults();

    double number(const NumberSetting& setting) const;
    WeatherOptions weatherOptions() const;
    TimingBounds timingBounds() const;
    bool automatic() const;

    void storeAutomatic(OnOff automatic);
    // The key is one of the four slider keys; the value a percentage with fraction.
    std::expected<void, core::Error> storeSlider(std::string_view key, double percent);
    void storeRetain(OnOff retain);
    // The text typed into the timing field with that key: parsed (a decimal comma is
    // accepted), clamped, rounded and stored; then the pair is re-ordered in the store.
    // Unparsable text keeps the stored value.
    std::expected<TimingFieldValues, core::Error> storeTimingText(std::string_view key,
                                                                  std::string_view text);

private:
    void storeValue(std::string_view key, const core::Json& value);

    core::DefaultsStore& store;
};

// The text as a finite number: white space trimmed, "," read as ".", the whole text used.
std::optional<double> parseTimingText(std::string_view text);

} // namespace kelvane
