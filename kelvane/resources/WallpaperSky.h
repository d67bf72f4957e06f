// The wallpapers' winter dusk sky: a deep blue to peach gradient, the low sun with its glow
// at the layout's sun position, and stars where the sky is darkest.
#pragma once

#include "kelvane/resources/WallpaperLayout.h"
#include "platform/core/RandomSource.h"

#include <cairo.h>

namespace resources {

// y of the horizon glow, where the distant mountains stand, in pixels from the top.
double horizonY(const WallpaperLayout& layout);

void paintSky(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random);

} // namespace resources
