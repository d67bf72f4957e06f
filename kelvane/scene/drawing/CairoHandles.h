// Owning handles for Cairo and GObject pointers, released when they go out of scope.
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <memory>

namespace kelvane {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct PatternRelease {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
struct PathRelease {
    void operator()(cairo_path_t* path) const { cairo_path_destroy(path); }
};
struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, PatternRelease>;
using PathHandle = std::unique_ptr<cairo_path_t, PathRelease>;
template <typename Object> using ObjectHandle = std::unique_ptr<Object, ObjectRelease>;

// A shared, reference-counted surface (several caches may hold the same picture).
using SharedSurface = std::shared_ptr<cairo_surface_t>;
inline SharedSurface shareSurface(SurfaceHandle surface) {
    return SharedSurface(surface.release(), SurfaceRelease{});
}

// An image surface, or nothing when Cairo could not make one (too large, out of memory).
SurfaceHandle makeImageSurface(cairo_format_t format, int widthPixels, int heightPixels);

} // namespace kelvane
