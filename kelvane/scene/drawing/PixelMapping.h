// How user space lands on a target's pixels when the context only translates and scales,
// which lets layers place pre-rendered images on whole pixels.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/PixelRect.h"

#include <cairo.h>
#include <optional>
#include <vector>

namespace kelvane {

// pixel x = offsetX + scale × x; pixel y = offsetY + verticalSign × scale × y.
struct AxisMapping {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
    double verticalSign = -1; // -1: user y grows upwards on the target

    double pixelX(double x) const { return offsetX + scale * x; }
    double pixelY(double y) const { return offsetY + verticalSign * scale * y; }
    // The pixels a user rectangle covers, top-left first (not rounded).
    core::Rect pixelRect(const core::Rect& rect) const;
};

// None when the context rotates, shears, mirrors x or scales the axes differently. Includes
// the device scale and offset of the context's current target.
std::optional<AxisMapping> axisMapping(cairo_t* context);

// The context's clip as rectangles of whole target pixels, within the target's size; none when
// it is no such set of rectangles (a path, or edges between pixels).
std::optional<std::vector<core::PixelRect>> clipPixelBoxes(cairo_t* context, int targetWidth,
                                                           int targetHeight);

// Sets the context's user space to the target's pixels (y down, no device transform).
void usePixelSpace(cairo_t* context);

// Paints the whole image unscaled with its top-left corner at a target pixel: the plain copy
// that is Cairo's fastest way to composite an image.
void paintOnPixels(cairo_t* context, cairo_surface_t* image, double left, double top,
                   double opacity);
// The image unscaled with its top-left corner at a target pixel in place of whatever the clip
// held, transparent where the clip reaches beyond it: a clear and a paint in one pass.
void copyOnPixels(cairo_t* context, cairo_surface_t* image, double left, double top);

// Makes every pixel of the clip transparent: the windows show what lies beneath them.
void clearClip(cairo_t* context);

} // namespace kelvane
