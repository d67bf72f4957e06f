// The ramp of 16 flake colours and which entry a flake of a given size is drawn with.
#pragma once

#include <array>

namespace kelvane {

struct ColourRGBA {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    friend bool operator==(const ColourRGBA&, const ColourRGBA&) = default;
};

inline constexpr int flakeColourCount = 16;

// Pale blue-white with alpha rising from 0.5 (index 0) to 0.9 (index 15).
const std::array<ColourRGBA, flakeColourCount>& flakeColourRamp();

// Larger flakes are more opaque: 0…15 from the flake's size in points.
int flakeColourIndex(double flakeSize);

} // namespace kelvane
