#include "kelvane/scene/drawing/FigureImages.h"

#include <cmath>

namespace kelvane {

void FigureImages::draw(cairo_t* context, Figure figure, int frame, const core::Rect& box,
                        const std::function<void(cairo_t*)>& paint) {
    double unitX = 1;
    double unitY = 0;
    cairo_user_to_device_distance(context, &unitX, &unitY);
    double deviceScaleX = 1;
    double deviceScaleY = 1;
    cairo_surface_get_device_scale(cairo_get_group_target(context), &deviceScaleX, &deviceScaleY);
    const double scale = std::hypot(unitX, unitY) * deviceScaleX;
    if (!(scale > 0) || box.isEmpty()) {
        return;
    }
    // The same scale but for rounding, so a picture kept is not made again.
    if (std::abs(scale - pixelsPerUnit) > 1e-9 * scale) {
        images.clear();
        pixelsPerUnit = scale;
    }
    auto found = images.find({figure, frame});
    if (found == images.end()) {
        found = images.emplace(Key{figure, frame}, make(box, paint)).first;
    }
    const Image& image = found->second;
    if (!image.surface) {
        paint(context);
        return;
    }
    cairo_save(context);
    cairo_translate(context, image.topLeft.x, image.topLeft.y);
    cairo_scale(context, 1 / pixelsPerUnit, -1 / pixelsPerUnit);
    cairo_set_source_surface(context, image.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    cairo_paint(context);
    cairo_restore(context);
}

// An image of the box with a transparent pixel all round, so that copying it by a fraction
// of a pixel keeps the antialiased edges.
FigureImages::Image FigureImages::make(const core::Rect& box,
                                       const std::function<void(cairo_t*)>& paint) const {
    const double margin = 1 / pixelsPerUnit;
    const core::Point topLeft{box.minX() - margin, box.maxY() + margin};
    const int width = static_cast<int>(std::ceil(box.width() * pixelsPerUnit)) + 2;
    const int height = static_cast<int>(std::ceil(box.height() * pixelsPerUnit)) + 2;
    SurfaceHandle surface = makeImageSurface(CAIRO_FORMAT_ARGB32, width, height);
    if (!surface) {
        return {};
    }
    ContextHandle painting(cairo_create(surface.get()));
    cairo_scale(painting.get(), pixelsPerUnit, -pixelsPerUnit);
    cairo_translate(painting.get(), -topLeft.x, -topLeft.y);
    paint(painting.get());
    painting.reset();
    cairo_surface_flush(surface.get());
    return {std::move(surface), topLeft};
}

} // namespace kelvane
