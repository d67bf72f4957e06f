// The land behind the walk: two ranges of distant mountains, rolling snowy hills with small
// forests, and the knoll on which the big fir stands with its top at the lights' anchor.
#pragma once

#include "kelvane/resources/ValueNoise.h"
#include "kelvane/resources/WallpaperLayout.h"
#include "platform/core/RandomSource.h"

#include <cairo.h>

namespace resources {

void paintLand(cairo_t* context, const WallpaperLayout& layout, const ValueNoise& noise,
               core::RandomSource& random);

} // namespace resources
