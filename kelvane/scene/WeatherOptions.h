// The weather parameters copied into every scene: fractions 0…1 and whether Dock snow stays.
#pragma once

namespace kelvane {

struct WeatherOptions {
    double extent = 0.7;        // cloud size: base width = view width × (extent × 0.6 + 0.18)
    double density = 0.7;       // cloud opacity and strength of the sun shading
    double intensity = 0.65;    // snow emission rate and how fast prints fill with snow
    double windStrength = 0.25; // target wind, flake wobble and cloud travel speed
    bool retainSnow = true;     // Dock snow stays after a shower ends

    friend bool operator==(const WeatherOptions&, const WeatherOptions&) = default;
};

} // namespace kelvane
