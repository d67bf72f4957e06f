// A soft blur of an alpha mask, for shadows: Cairo and Pango draw none of their own.
#pragma once

#include <cairo.h>

namespace kelvane {

// Blurs an A8 image surface in place, like a Gaussian of standard deviation
// blurRadiusPixels / 2 (three box blurs); pixels beyond the edges count as transparent.
// Does nothing for a radius of 0 or for a surface of another format.
void blurAlphaMask(cairo_surface_t* mask, double blurRadiusPixels);

} // namespace kelvane
