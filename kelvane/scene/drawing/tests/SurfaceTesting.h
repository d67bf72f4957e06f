// Small helpers for tests that read the pixels of rendered image surfaces.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"

#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <string>

namespace kelvane::testing {

// Premultiplied components 0…255 of one pixel of an ARGB32 surface.
struct Pixel {
    int alpha = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

inline Pixel pixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t value = 0;
    std::memcpy(&value, row + 4 * x, sizeof value);
    return {static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xff),
            static_cast<int>((value >> 8) & 0xff), static_cast<int>(value & 0xff)};
}

inline bool samePixels(cairo_surface_t* first, cairo_surface_t* second) {
    cairo_surface_flush(first);
    cairo_surface_flush(second);
    const int height = cairo_image_surface_get_height(first);
    const int stride = cairo_image_surface_get_stride(first);
    return height == cairo_image_surface_get_height(second) &&
           stride == cairo_image_surface_get_stride(second) &&
           std::memcmp(cairo_image_surface_get_data(first), cairo_image_surface_get_data(second),
                       static_cast<std::size_t>(height * stride)) == 0;
}

// The number of pixels with any coverage inside the rectangle.
inline int paintedPixels(cairo_surface_t* surface, int x, int y, int width, int height) {
    int painted = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            painted += pixelAt(surface, column, row).alpha > 0 ? 1 : 0;
        }
    }
    return painted;
}

inline int paintedPixels(cairo_surface_t* surface) {
    return paintedPixels(surface, 0, 0, cairo_image_surface_get_width(surface),
                         cairo_image_surface_get_height(surface));
}

// Writes the surface beside the test binary's working folder, for a person to look at.
inline void keepForInspection(cairo_surface_t* surface, const std::string& name) {
    cairo_surface_write_to_png(surface, ("kelvane-drawing-" + name + ".png").c_str());
}

inline SurfaceHandle makeTestSurface(int width, int height) {
    return SurfaceHandle(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

} // namespace kelvane::testing
