#include "kelvane/resources/Canvas.h"

#include <string>
#include <utility>

namespace resources {

std::expected<Canvas, core::Error> Canvas::create(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return core::failure("cannot create a " + std::to_string(width) + " x " +
                             std::to_string(height) + " picture: " + reason);
    }
    return Canvas(surface, cairo_create(surface));
}

Canvas::Canvas(cairo_surface_t* surface, cairo_t* context) : pixels(surface), drawing(context) {}

Canvas::Canvas(Canvas&& other) noexcept
    : pixels(std::exchange(other.pixels, nullptr)), drawing(std::exchange(other.drawing, nullptr)) {
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        pixels = std::exchange(other.pixels, nullptr);
        drawing = std::exchange(other.drawing, nullptr);
    }
    return *this;
}

Canvas::~Canvas() {
    release();
}

void Canvas::release() {
    if (drawing != nullptr) {
        cairo_destroy(drawing);
    }
    if (pixels != nullptr) {
        cairo_surface_destroy(pixels);
    }
    drawing = nullptr;
    pixels = nullptr;
}

int Canvas::width() const {
    return cairo_image_surface_get_width(pixels);
}

int Canvas::height() const {
    return cairo_image_surface_get_height(pixels);
}

std::span<std::uint32_t> Canvas::row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(pixels);
    const int stride = cairo_image_surface_get_stride(pixels);
    return {reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride),
            static_cast<std::size_t>(width())};
}

void Canvas::flush() const {
    cairo_surface_flush(pixels);
}

void Canvas::markDirty() const {
    cairo_surface_mark_dirty(pixels);
}

} // namespace resources
