// The snowy ground line of the bundled pictures, which the walk follows and the pictures draw.
#pragma once

#include "platform/core/Geometry.h"

#include <array>

namespace kelvane {

// Ground line of the panorama pictures, fractions of the picture (x right, y up).
inline constexpr std::array<core::Point, 9> panoramaRoute{{
    {0, 0.031},
    {0.1, 0.043},
    {0.23, 0.117},
    {0.42, 0.129},
    {0.59, 0.166},
    {0.74, 0.16},
    {0.84, 0.108},
    {0.94, 0.026},
    {1.0, 0.02},
}};

// Pictures of this aspect (width / height) follow panoramaRoute; the others a gentle hill.
bool isPanoramaGroundAspect(double aspect);

// Ground height at x (fraction of the picture width) as a fraction of the picture height.
double kelvaneGround(double x, double aspect);

} // namespace kelvane
