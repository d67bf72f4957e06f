// Pictures kept resized to the pixel size they are shown at, with their opacity baked in, so
// that a frame paints each with one unscaled copy instead of filtering a large image again.
// Entries not used during a frame are dropped at its end.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <optional>
#include <vector>

namespace kelvane {

class ResizedPictures {
public:
    void beginFrame();
    void endFrame();

    // Paints the whole picture into rect (user space, either y direction) at the opacity.
    // When the context only translates and scales, the resized copy is placed on whole pixels
    // (a soft picture moving by a fraction of a pixel a frame shows no steps); otherwise the
    // picture is scaled as it is painted.
    void draw(cairo_t* context, cairo_surface_t* picture, const core::Rect& rect, double opacity);

    // The resized copy draw paints and the target pixel of its top-left corner; none when the
    // context does more than translate and scale, or no copy could be made.
    struct Placed {
        cairo_surface_t* image = nullptr;
        int left = 0;
        int top = 0;
    };
    std::optional<Placed> place(cairo_t* context, cairo_surface_t* picture, const core::Rect& rect,
                                double opacity);

    std::size_t count() const { return entries.size(); }

private:
    struct Entry {
        cairo_surface_t* source = nullptr;
        int widthPixels = 0;
        int heightPixels = 0;
        double opacity = 0;
        SurfaceHandle image;
        bool used = false;
    };
    cairo_surface_t* resized(cairo_surface_t* source, int widthPixels, int heightPixels,
                             double opacity);

    std::vector<Entry> entries;
};

} // namespace kelvane
