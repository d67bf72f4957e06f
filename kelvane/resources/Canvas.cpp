/*
 * Creates an image surface with its drawing context and gives access to its pixels by row.
 */
#include "kelvane/resources/Canvas.h"

#include <string>
#include <utility>

namespace resources {

std::expected<Canvas, core::Error> Canvas::create(int width, int height) {
    kelvane::SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer, so the status is checked before a context is made.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return core::failure(
            "cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
            " picture: " + cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    kelvane::ContextHandle context(cairo_create(surface.get()));
    return Canvas(std::move(surface), std::move(context));
}

Canvas::Canvas(kelvane::SurfaceHandle surface, kelvane::ContextHandle context)
    : pixels(std::move(surface)), drawing(std::move(context)) {}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface());
}

std::span<std::uint32_t> Canvas::row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(surface());
    const int stride = cairo_image_surface_get_stride(surface());
    // The stride counts bytes, so the offset is applied to the byte pointer before the cast to
    // pixels. Widening y first keeps the product from overflowing int. Nothing checks y, which
    // must lie between 0 and height() - 1.
    return {reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride),
            static_cast<std::size_t>(width())};
}

void Canvas::flush() const {
    cairo_surface_flush(surface());
}

void Canvas::markDirty() const {
    cairo_surface_mark_dirty(surface());
}

} // namespace resources
