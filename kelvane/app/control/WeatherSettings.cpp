/*
 * Turns the contents of the defaults store into bounded numbers and checks typed or dragged values
 * before they are written back. Numeric reads go through number(), which supplies the fallback and
 * the range, and the pair readers then put minimum and maximum in order. Writes end in storeValue.
 * Nothing is cached here: each getter asks the store again, so a value just written is seen by the
 * next read, which storeTimingText depends on.
 */
#include "kelvane/app/control/WeatherSettings.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

namespace kelvane {
namespace {

// Whole numbers are stored as integers, like the registered defaults.
core::Json jsonNumber(double value) {
    // The limit lies just below 2^53, up to which a double holds each whole number exactly, and it
    // keeps the cast within the range of int64. So 25.0 is stored as 25, while 25.4 stays a
    // double.
    const double whole = std::round(value);
    if (whole == value && std::abs(whole) < 9.0e15) {
        return static_cast<std::int64_t>(whole);
    }
    return value;
}

// The pointer leads into the span's own elements, so it lives as long as the array behind it; an
// unknown key gives null.
const NumberSetting* findSetting(std::span<const NumberSetting> settings, std::string_view key) {
    auto found = std::ranges::find(settings, key, &NumberSetting::key);
    return found == settings.end() ? nullptr : &*found;
}

// By value: std::minmax would hand back references to these temporaries.
std::pair<double, double> ordered(double first, double second) {
    return first <= second ? std::pair(first, second) : std::pair(second, first);
}

} // namespace

std::optional<double> parseTimingText(std::string_view text) {
    std::string number(core::trimmed(text));
    std::ranges::replace(number, ',', '.');
    std::string_view digits = number;
    // from_chars takes no plus sign, a typed one is still a number.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    // Only the view lost its plus sign, so number still shows that there was one: "+-5" is refused
    // here instead of being read as -5. The empty case covers blank text and a lone "+".
    if (digits.empty() || (digits.starts_with('-') && number.starts_with('+'))) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters, as in "12s" or "1.2.3". from_chars also accepts
    // "inf" and "nan", hence the test for a finite value.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void WeatherSettings::registerDefaults() {
    core::Json defaults = core::Json::object();
    for (const auto& setting : sliderSettings) {
        defaults[std::string(setting.key)] = jsonNumber(setting.registeredDefault);
    }
    defaults[std::string(retainKey)] = true;
    for (const auto& setting : timingSettings) {
        defaults[std::string(setting.key)] = jsonNumber(setting.registeredDefault);
    }
    store.registerDefaults(defaults);
}

double WeatherSettings::number(const NumberSetting& setting) const {
    const auto value = store.doubleValue(std::string(setting.key));
    // The finite test has to come before the clamp, because std::clamp hands a NaN back unchanged.
    // A stored extent of 150 reads as 100.
    if (!value || !std::isfinite(*value)) {
        return setting.registeredDefault;
    }
    return std::clamp(*value, setting.minimum, setting.maximum);
}

WeatherOptions WeatherSettings::weatherOptions() const {
    WeatherOptions options;
    options.extent = number(extentSetting) / 100;
    options.density = number(densitySetting) / 100;
    options.intensity = number(intensitySetting) / 100;
    options.windStrength = number(windSetting) / 100;
    // A stored value that is not a Bool falls back to the registered one.
    const auto retain = store.value(std::string(retainKey));
    options.retainSnow = retain && retain->is_boolean() ? retain->get<bool>() : true;
    return options;
}

TimingBounds WeatherSettings::timingBounds() const {
    // Each bound is clamped on its own and the two may be stored the wrong way round: a minimum of
    // 80 with a maximum of 65 reads as 65 to 80.
    const auto [durationMin, durationMax] =
        ordered(number(durationMinSetting), number(durationMaxSetting));
    const auto [pauseMin, pauseMax] = ordered(number(pauseMinSetting), number(pauseMaxSetting));
    return TimingBounds{durationMin, durationMax, pauseMin, pauseMax};
}

bool WeatherSettings::automatic() const {
    return store.boolValue(std::string(automaticKey));
}

void WeatherSettings::storeAutomatic(OnOff automatic) {
    storeValue(automaticKey, automatic == OnOff::on);
}

std::expected<void, core::Error> WeatherSettings::storeSlider(std::string_view key,
                                                              double percent) {
    // Checking the key first keeps a caller from writing to other entries of the store, such as
    // the timing fields. The percentage is stored as given; its range is applied by number() on
    // reading.
    if (!findSetting(sliderSettings, key)) {
        return core::failure("no weather slider is called \"" + std::string(key) + "\"");
    }
    if (!std::isfinite(percent)) {
        return core::failure("slider value is not a number");
    }
    storeValue(key, percent);
    return {};
}

void WeatherSettings::storeRetain(OnOff retain) {
    storeValue(retainKey, retain == OnOff::on);
}

std::expected<TimingFieldValues, core::Error>
WeatherSettings::storeTimingText(std::string_view key, std::string_view text) {
    const NumberSetting* setting = findSetting(timingSettings, key);
    if (!setting) {
        return core::failure("no timing field is called \"" + std::string(key) + "\"");
    }
    // The bounds are whole numbers, so rounding after the clamp cannot leave the range: "4,6"
    // typed for durationMin becomes 5.
    const double typed = parseTimingText(text).value_or(number(*setting));
    const double seconds = std::round(std::clamp(typed, setting->minimum, setting->maximum));
    // Must be written before the pair is read back below. With 25 and 65 stored, typing 90 for
    // durationMin stores 90, reads 90 and 65, and ends with durationMin 65 and durationMax 90.
    storeValue(key, jsonNumber(seconds));

    const bool isPause = key.starts_with("pause");
    const NumberSetting& minimumSetting = isPause ? pauseMinSetting : durationMinSetting;
    const NumberSetting& maximumSetting = isPause ? pauseMaxSetting : durationMaxSetting;
    const auto [minimum, maximum] = ordered(number(minimumSetting), number(maximumSetting));
    storeValue(minimumSetting.key, jsonNumber(minimum));
    storeValue(maximumSetting.key, jsonNumber(maximum));
    // The field that was not edited may hold a fraction. It keeps it in the store and is rounded
    // only for display, so 64.6 shows as 65.
    return TimingFieldValues{std::string(minimumSetting.key), std::round(minimum),
                             std::string(maximumSetting.key), std::round(maximum)};
}

void WeatherSettings::storeValue(std::string_view key, const core::Json& value) {
    // A failed write is logged by the store and the value stays in memory for this run.
    (void)store.set(std::string(key), value);
}

} // namespace kelvane
