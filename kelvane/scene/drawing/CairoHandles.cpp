/*
 * Allocates Cairo image surfaces and turns any failure into null.
 */
#include "kelvane/scene/drawing/CairoHandles.h"

namespace kelvane {

SurfaceHandle makeImageSurface(cairo_format_t format, int widthPixels, int heightPixels) {
    if (widthPixels <= 0 || heightPixels <= 0) {
        return nullptr;
    }
    SurfaceHandle surface(cairo_image_surface_create(format, widthPixels, heightPixels));
    // Cairo reports failure through the surface's status, never by returning a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return surface;
}

} // namespace kelvane
