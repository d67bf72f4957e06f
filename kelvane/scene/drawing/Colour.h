// Colours in drawing: the model's sRGB components with straight alpha, set on a context.
#pragma once

#include "kelvane/scene/FlakeColours.h"

#include <cairo.h>

namespace kelvane {

using Colour = ColourRGBA;

inline void setSourceColour(cairo_t* context, const Colour& colour) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace kelvane
