#include "kelvane/scene/drawing/PixelMapping.h"

#include <cmath>

namespace kelvane {

core::Rect AxisMapping::pixelRect(const core::Rect& rect) const {
    const double firstY = pixelY(rect.minY());
    const double secondY = pixelY(rect.maxY());
    return {pixelX(rect.minX()), std::min(firstY, secondY), scale * rect.width(),
            std::abs(secondY - firstY)};
}

std::optional<AxisMapping> axisMapping(cairo_t* context) {
    cairo_surface_t* target = cairo_get_group_target(context);
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    double deviceScaleX = 1;
    double deviceScaleY = 1;
    cairo_surface_get_device_scale(target, &deviceScaleX, &deviceScaleY);
    const bool aligned = matrix.xy == 0 && matrix.yx == 0 && matrix.xx > 0 &&
                         std::abs(std::abs(matrix.yy) - matrix.xx) < 1e-9 &&
                         deviceScaleX == deviceScaleY;
    if (!aligned) {
        return std::nullopt;
    }
    double deviceOffsetX = 0;
    double deviceOffsetY = 0;
    cairo_surface_get_device_offset(target, &deviceOffsetX, &deviceOffsetY);
    return AxisMapping{matrix.xx * deviceScaleX, matrix.x0 * deviceScaleX + deviceOffsetX,
                       matrix.y0 * deviceScaleY + deviceOffsetY, matrix.yy < 0 ? -1.0 : 1.0};
}

void usePixelSpace(cairo_t* context) {
    cairo_surface_t* target = cairo_get_group_target(context);
    double deviceOffsetX = 0;
    double deviceOffsetY = 0;
    cairo_surface_get_device_offset(target, &deviceOffsetX, &deviceOffsetY);
    double deviceScaleX = 1;
    double deviceScaleY = 1;
    cairo_surface_get_device_scale(target, &deviceScaleX, &deviceScaleY);
    // pixel = device × scale + offset, so device = (pixel − offset) / scale.
    cairo_identity_matrix(context);
    cairo_scale(context, 1 / deviceScaleX, 1 / deviceScaleY);
    cairo_translate(context, -deviceOffsetX, -deviceOffsetY);
}

void paintOnPixels(cairo_t* context, cairo_surface_t* image, double left, double top,
                   double opacity) {
    cairo_save(context);
    usePixelSpace(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(context, image, left, top);
    cairo_rectangle(context, left, top, cairo_image_surface_get_width(image),
                    cairo_image_surface_get_height(image));
    cairo_clip(context);
    cairo_paint_with_alpha(context, opacity);
    cairo_restore(context);
}

} // namespace kelvane
