#include "kelvane/scene/drawing/FigureImages.h"

#include "platform/core/PixelRect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kelvane {
namespace {

// The smallest rectangle holding every pixel of the image that is not transparent; empty
// when there is none.
core::PixelRect paintedBounds(cairo_surface_t* image) {
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int row = 0; row < height; ++row) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + row * stride);
        const auto first =
            std::find_if(pixels, pixels + width, [](auto pixel) { return pixel != 0; });
        if (first == pixels + width) {
            continue;
        }
        const auto last =
            std::find_if(std::make_reverse_iterator(pixels + width),
                         std::make_reverse_iterator(first), [](auto pixel) { return pixel != 0; });
        left = std::min(left, int(first - pixels));
        right = std::max(right, int(last.base() - pixels));
        top = std::min(top, row);
        bottom = row + 1;
    }
    return right > left ? core::PixelRect{left, top, right - left, bottom - top}
                        : core::PixelRect{};
}

} // namespace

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
    return trimmed({std::move(surface), topLeft});
}

// The image cut down to its painted pixels and a transparent pixel all round: the cell and
// the shadows leave much of the box empty, and every pixel kept is resampled in every frame.
// The pixels kept stay where they were, so the figure looks the same.
FigureImages::Image FigureImages::trimmed(Image image) const {
    const core::PixelRect painted = paintedBounds(image.surface.get());
    const int width = cairo_image_surface_get_width(image.surface.get());
    const int height = cairo_image_surface_get_height(image.surface.get());
    const int left = std::max(painted.x - 1, 0);
    const int top = std::max(painted.y - 1, 0);
    const int right = std::min(painted.right() + 1, width);
    const int bottom = std::min(painted.bottom() + 1, height);
    if (painted.width == 0 || (right - left == width && bottom - top == height)) {
        return image;
    }
    SurfaceHandle cut = makeImageSurface(CAIRO_FORMAT_ARGB32, right - left, bottom - top);
    if (!cut) {
        return image;
    }
    const unsigned char* from = cairo_image_surface_get_data(image.surface.get());
    const int fromStride = cairo_image_surface_get_stride(image.surface.get());
    unsigned char* to = cairo_image_surface_get_data(cut.get());
    const int toStride = cairo_image_surface_get_stride(cut.get());
    for (int row = top; row < bottom; ++row) {
        std::memcpy(to + (row - top) * toStride, from + row * fromStride + 4 * left,
                    std::size_t(4 * (right - left)));
    }
    cairo_surface_mark_dirty(cut.get());
    const core::Point topLeft{image.topLeft.x + left / pixelsPerUnit,
                              image.topLeft.y - top / pixelsPerUnit};
    return {std::move(cut), topLeft};
}

} // namespace kelvane
