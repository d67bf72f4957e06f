// The walk's prints in the snow: a few small filled ovals each, fading as snow fills them.
#pragma once

#include "kelvane/scene/Track.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <vector>

namespace kelvane {

// An axis-aligned oval inscribed in the rectangle, added to the current path.
void addOval(cairo_t* context, const core::Rect& rect);

// picture: the picture rectangle in the context's y-up scene space; unit: view points per
// reference point. Oldest first, so newer prints lie over older ones.
void drawTracks(cairo_t* context, const std::vector<Track>& tracks, const core::Rect& picture,
                double unit);

} // namespace kelvane
