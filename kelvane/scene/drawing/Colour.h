// A colour as sRGB components with straight (not premultiplied) alpha, each 0…1.
#pragma once

#include <cairo.h>

namespace kelvane {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
    Colour withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
};

inline void setSourceColour(cairo_t* context, const Colour& colour) {
    cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

} // namespace kelvane
