// Fir trees for the wallpapers: the big snow-laden fir whose top is the lights' anchor, and the
// small dark silhouettes of distant forests.
#pragma once

#include "platform/core/Colour.h"
#include "platform/core/Geometry.h"

#include <cairo.h>

namespace resources {

// The big tree, in the lights' drawing space: its tip is exactly at top, the garland rows
// (15 units apart, up to 25 units to each side) lie on its branches, and its trunk ends
// firTreeHeight units below the tip. unit is pixels per tree unit; the sun lights its right.
inline constexpr double firTreeHeight = 100;
void paintFirTree(cairo_t* context, core::Point top, double unit);

// A distant fir: stacked tiers of one colour, base centre at base, y down.
void paintFirSilhouette(cairo_t* context, core::Point base, double height,
                        const core::Colour& colour);

} // namespace resources
