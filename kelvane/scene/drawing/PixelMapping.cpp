/*
 * Folds a Cairo context's matrix together with its target's device scale and offset, so that
 * callers can work in target pixels. axisMapping derives the forward mapping and refuses a matrix
 * that a single scale cannot express; usePixelSpace installs the inverse. The clip reader and both
 * image painters call usePixelSpace between a save and a restore, which keeps the caller's matrix
 * intact.
 */
#include "kelvane/scene/drawing/PixelMapping.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

core::Rect AxisMapping::pixelRect(const core::Rect& rect) const {
    const double firstY = pixelY(rect.minY());
    const double secondY = pixelY(rect.maxY());
    // With y upwards, maxY has the smaller pixel y, hence the min. At scale 2, offsetY 600 and
    // verticalSign -1, y from 10 to 30 gives 580 and 540: top 540, height 40.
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
    // The matrix's translation is in device units and is scaled too, while the device offset is
    // already in pixels: x0 10, device scale 2 and offset 5 give offsetX 25.
    return AxisMapping{matrix.xx * deviceScaleX, matrix.x0 * deviceScaleX + deviceOffsetX,
                       matrix.y0 * deviceScaleY + deviceOffsetY, matrix.yy < 0 ? -1.0 : 1.0};
}

std::optional<std::vector<core::PixelRect>> clipPixelBoxes(cairo_t* context, int targetWidth,
                                                           int targetHeight) {
    cairo_save(context);
    usePixelSpace(context);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context);
    cairo_restore(context);
    std::optional<std::vector<core::PixelRect>> boxes;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        boxes.emplace();
        for (int index = 0; index < list->num_rectangles; ++index) {
            const cairo_rectangle_t& rectangle = list->rectangles[index];
            const long left = std::lround(rectangle.x);
            const long top = std::lround(rectangle.y);
            const long right = std::lround(rectangle.x + rectangle.width);
            const long bottom = std::lround(rectangle.y + rectangle.height);
            constexpr double tolerance = 1e-6;
            if (std::abs(rectangle.x - left) > tolerance ||
                std::abs(rectangle.y - top) > tolerance ||
                std::abs(rectangle.x + rectangle.width - right) > tolerance ||
                std::abs(rectangle.y + rectangle.height - bottom) > tolerance) {
                // A single edge between pixels, such as 10.5, discards the boxes gathered so far.
                // An empty list differs from none: it means that the clip holds no pixel of the
                // target.
                boxes.reset();
                break;
            }
            // A box from -5 to 20 on a target 15 wide becomes 0 to 15; one from 20 to 30 collapses
            // to 15 to 15 and is dropped below.
            const int x = static_cast<int>(std::clamp<long>(left, 0, targetWidth));
            const int y = static_cast<int>(std::clamp<long>(top, 0, targetHeight));
            const int endX = static_cast<int>(std::clamp<long>(right, 0, targetWidth));
            const int endY = static_cast<int>(std::clamp<long>(bottom, 0, targetHeight));
            if (x < endX && y < endY) {
                boxes->push_back({x, y, endX - x, endY - y});
            }
        }
    }
    cairo_rectangle_list_destroy(list);
    return boxes;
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
    // Cairo applies the latest transform first, so the offset is subtracted before the division.
    // With scale 2 and offset 10, pixel 30 becomes device 10, which the target maps back to 30.
    cairo_scale(context, 1 / deviceScaleX, 1 / deviceScaleY);
    cairo_translate(context, -deviceOffsetX, -deviceOffsetY);
}

void paintOnPixels(cairo_t* context, cairo_surface_t* image, double left, double top,
                   double opacity) {
    cairo_save(context);
    usePixelSpace(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(context, image, left, top);
    // Keeps the paint, which would otherwise run over the whole clip, to the image's own pixels.
    cairo_rectangle(context, left, top, cairo_image_surface_get_width(image),
                    cairo_image_surface_get_height(image));
    cairo_clip(context);
    cairo_paint_with_alpha(context, opacity);
    cairo_restore(context);
}

void copyOnPixels(cairo_t* context, cairo_surface_t* image, double left, double top) {
    cairo_save(context);
    usePixelSpace(context);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context, image, left, top);
    cairo_paint(context);
    cairo_restore(context);
}

void clearClip(cairo_t* context) {
    cairo_save(context);
    // Source replaces the pixels; painting transparent with over would leave them unchanged.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(context, 0, 0, 0, 0);
    cairo_paint(context);
    cairo_restore(context);
}

} // namespace kelvane
