// The ramp of 16 flake colours and which entry a flake of a given size is drawn with.
#pragma once

#include "platform/core/Colour.h"

#include <array>

namespace kelvane {

inline constexpr int flakeColourCount = 16;

// Pale blue-white with alpha rising from 0.5 (index 0) to 0.9 (index 15).
const std::array<core::Colour, flakeColourCount>& flakeColourRamp();

// Larger flakes are more opaque: 0…15 from the flake's size in points.
int flakeColourIndex(double flakeSize);

} // namespace kelvane
