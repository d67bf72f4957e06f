// Paints an animation atlas: every cell shows the figure at the phase its frame stands for,
// drawn in the figure's reference points.
#pragma once

#include "kelvane/resources/AtlasLayout.h"
#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <expected>
#include <functional>

namespace resources {

// drawFrame(context, phase) draws one frame with user space set to the reference points of
// referenceFrame, the rectangle the player draws a cell into.
std::expected<Canvas, core::Error>
paintAtlas(const AtlasLayout& layout, const core::Rect& referenceFrame,
           const std::function<void(cairo_t*, double phase)>& drawFrame);

} // namespace resources
