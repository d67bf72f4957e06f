// A colour (sRGB components with straight alpha) set as a Cairo context's source.
#pragma once

#include "platform/core/Colour.h"

#include <cairo.h>

namespace kelvane {

inline void setSourceColour(cairo_t* context, const core::Colour& colour) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace kelvane
