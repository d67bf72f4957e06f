#include "kelvane/scene/drawing/PicturePainting.h"

#include "kelvane/scene/drawing/PixelMapping.h"

#include <cmath>
#include <optional>

namespace kelvane {
namespace {

// Whether user y grows upwards on the device.
bool isYAxisUp(cairo_t* context) {
    double deviceX = 0;
    double deviceY = 1;
    cairo_user_to_device_distance(context, &deviceX, &deviceY);
    return deviceY < 0;
}

// An image shown at its own pixel size is painted unscaled on whole pixels: a plain copy
// for Cairo, where a flipped or fractional placement would resample every pixel.
bool paintOnWholePixels(cairo_t* context, cairo_surface_t* image, const core::Rect& rect,
                        double opacity) {
    const std::optional<AxisMapping> mapping = axisMapping(context);
    if (!mapping) {
        return false;
    }
    const core::Rect pixels = mapping->pixelRect(rect);
    const int widthPixels = cairo_image_surface_get_width(image);
    const int heightPixels = cairo_image_surface_get_height(image);
    constexpr double tolerance = 1e-6;
    if (std::abs(pixels.width() - widthPixels) > tolerance ||
        std::abs(pixels.height() - heightPixels) > tolerance) {
        return false;
    }
    paintOnPixels(context, image, std::round(pixels.minX()), std::round(pixels.minY()), opacity);
    return true;
}

} // namespace

void drawPictureInRect(cairo_t* context, cairo_surface_t* image, const core::Rect& rect,
                       double opacity) {
    const int widthPixels = cairo_image_surface_get_width(image);
    const int heightPixels = cairo_image_surface_get_height(image);
    if (rect.isEmpty() || widthPixels <= 0 || heightPixels <= 0) {
        return;
    }
    if (paintOnWholePixels(context, image, rect, opacity)) {
        return;
    }
    cairo_save(context);
    // The image's rows run downwards; in a y-up space its top row is at the rectangle's top.
    if (isYAxisUp(context)) {
        cairo_translate(context, rect.minX(), rect.maxY());
        cairo_scale(context, rect.width() / widthPixels, -rect.height() / heightPixels);
    } else {
        cairo_translate(context, rect.minX(), rect.minY());
        cairo_scale(context, rect.width() / widthPixels, rect.height() / heightPixels);
    }
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(context, image, 0, 0);
    cairo_paint_with_alpha(context, opacity);
    cairo_restore(context);
}

void useSceneCoordinates(cairo_t* context, const core::Rect& viewBounds) {
    cairo_translate(context, -viewBounds.minX(), viewBounds.maxY());
    cairo_scale(context, 1, -1);
}

} // namespace kelvane
