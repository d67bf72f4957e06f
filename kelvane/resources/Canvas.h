// An ARGB32 Cairo image surface and its drawing context, created and released together.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"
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

    cairo_t* context() const { return drawing.get(); }
    cairo_surface_t* surface() const { return pixels.get(); }
    int width() const;
    int height() const;

    // One row of premultiplied ARGB pixels, top row first; call flush() before reading and
    // markDirty() after writing so that Cairo's own drawing stays in step.
    std::span<std::uint32_t> row(int y) const;
    void flush() const;
    void markDirty() const;

private:
    Canvas(kelvane::SurfaceHandle surface, kelvane::ContextHandle context);

    kelvane::SurfaceHandle pixels;
    kelvane::ContextHandle drawing;
};

} // namespace resources
