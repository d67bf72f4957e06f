// The foreground snow on which the walk goes: its upper edge follows the walk's ground line
// (a little above it), with soft drifts, blue shadows, the sun's warm light and sparkle.
#pragma once

#include "kelvane/resources/WallpaperLayout.h"
#include "platform/core/RandomSource.h"

#include <cairo.h>

namespace resources {

void paintSnowfield(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random);

} // namespace resources
