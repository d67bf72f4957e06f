// Draws the clouds of a scene with the shared cloud picture. The picture is kept resized to
// each cloud's pixel size with its opacity baked in, so a frame costs one unscaled blit per
// cloud instead of a filtered scaling of a large image.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/drawing/CairoHandles.h"

#include <cairo.h>
#include <vector>

namespace kelvane {

class CloudLayer {
public:
    // context: in scene coordinates (y up). Clouds whose frame misses the bounds are skipped.
    void draw(cairo_t* context, const KelvaneScene& scene);

private:
    struct Resized {
        cairo_surface_t* source = nullptr;
        int widthPixels = 0;
        int heightPixels = 0;
        double opacity = 0;
        SurfaceHandle image;
        bool usedThisFrame = false;
    };
    cairo_surface_t* resized(cairo_surface_t* source, int widthPixels, int heightPixels,
                             double opacity);

    std::vector<Resized> images;
};

} // namespace kelvane
