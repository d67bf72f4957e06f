/*
 * Builds the colour ramp once, on the first call, and maps a flake's size to an entry in it on the
 * same alpha scale.
 */
#include "kelvane/scene/FlakeColours.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

const std::array<core::Colour, flakeColourCount>& flakeColourRamp() {
    static const std::array<core::Colour, flakeColourCount> ramp = [] {
        std::array<core::Colour, flakeColourCount> colours{};
        for (int index = 0; index < flakeColourCount; ++index) {
            colours[index] = {0.92, 0.97, 1.0, 0.5 + 0.4 * index / 15.0};
        }
        return colours;
    }();
    return ramp;
}

int flakeColourIndex(double flakeSize) {
    // Size 1.2 gives 0.52 and entry 1, size 5 gives 0.837 and entry 13; from 5.76 up the cap holds
    // at entry 15.
    const double opacity = std::min(flakeSize / 12 + 0.42, 0.9);
    const long index = std::lround((opacity - 0.5) / 0.4 * 15);
    return static_cast<int>(std::clamp(index, 0L, static_cast<long>(flakeColourCount - 1)));
}

} // namespace kelvane
