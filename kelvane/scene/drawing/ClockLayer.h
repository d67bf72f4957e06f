// The saver clock: the time above the date, circling the view's centre once every 150 s.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/drawing/DrawContext.h"
#include "kelvane/scene/drawing/KelvaneTextCache.h"

#include <cairo.h>

namespace kelvane {

// Where the clock's centre is: on an orbit that keeps both texts inside the view (radius 0
// when the view is too small for them). Sizes in points.
core::Point clockCentre(const core::Rect& bounds, double elapsedSeconds, core::Size timeSize,
                        core::Size dateSize);

// context: in scene coordinates (y up).
void drawClock(cairo_t* context, const KelvaneScene& scene, const DrawContext& drawContext,
               KelvaneTextCache& texts);

} // namespace kelvane
