// Painting an image into a rectangle of user space, upright whichever way user y grows.
#pragma once

#include "platform/core/Geometry.h"

#include <cairo.h>

namespace kelvane {

// The whole image stretched over rect, source-over, at the given opacity (0…1).
void drawPictureInRect(cairo_t* context, cairo_surface_t* image, const core::Rect& rect,
                       double opacity);

// Makes user space the scene's: origin at the view's bottom-left, y up, one unit per point,
// given a context whose user space is the view's own y-down space (top-left origin).
void useSceneCoordinates(cairo_t* context, const core::Rect& viewBounds);

} // namespace kelvane
