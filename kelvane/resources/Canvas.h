// An ARGB32 Cairo image surface and its drawing context, created and released together.
#pragma once

#include "platform/core/Error.h"

#include <cairo.h>
#include <cstdint>
#include <expected>
#include <span>

namespace resources {

class Canvas {
public:
    // Fails when Cairo cannot allocate a surface of that size.
    static std::expected<Canvas, core::Error> create(int width, int height);

    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* context() const { return drawing; }
    cairo_surface_t* surface() const { return pixels; }
    int width() const;
    int height() const;

    // One row of premultiplied ARGB pixels, top row first; call flush() before reading and
    // markDirty() after writing so that Cairo's own drawing stays in step.
    std::span<std::uint32_t> row(int y) const;
    void flush() const;
    void markDirty() const;

private:
    Canvas(cairo_surface_t* surface, cairo_t* context);
    void release();

    cairo_surface_t* pixels = nullptr;
    cairo_t* drawing = nullptr;
};

} // namespace resources
