/*
 * Builds the sky in layers, each blended over the one before: an opaque gradient, a wide glow
 * around the sun, scattered stars, then the sun's halo and disc. The layers share no state but the
 * cairo context, and take their positions from the layout and horizonY. Only the stars draw random
 * numbers, so the other layers depend on the layout alone.
 */
#include "kelvane/resources/WallpaperSky.h"

#include "kelvane/resources/Painting.h"
#include "kelvane/scene/drawing/CairoHandles.h"
#include "platform/core/Colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resources {
namespace {

void addStop(cairo_pattern_t* pattern, double offset, const core::Colour& colour,
             double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue,
                                      alpha);
}

void paintGradient(cairo_t* context, const WallpaperLayout& layout) {
    // The gradient ends at the horizon; below it cairo's default padding carries on the last peach
    // colour to the bottom edge.
    const kelvane::PatternHandle sky(cairo_pattern_create_linear(0, 0, 0, horizonY(layout)));
    addStop(sky.get(), 0, {0.04, 0.08, 0.21});
    addStop(sky.get(), 0.35, {0.12, 0.22, 0.46});
    addStop(sky.get(), 0.68, {0.36, 0.42, 0.68});
    addStop(sky.get(), 0.88, {0.76, 0.64, 0.74});
    addStop(sky.get(), 1, {0.98, 0.77, 0.6});
    cairo_set_source(context, sky.get());
    cairo_paint(context);
}

void paintGlow(cairo_t* context, const WallpaperLayout& layout) {
    const core::Point sun = layout.sun();
    // At 3840 by 2160 the reach is 1.1 * 2160 = 2376 pixels; half the width takes over only in
    // pictures wider than 2:1.
    const double reach = 1.1 * std::max(layout.height(), layout.width() / 2);
    const kelvane::PatternHandle glow(
        cairo_pattern_create_radial(sun.x, sun.y, 0, sun.x, sun.y, reach));
    addStop(glow.get(), 0, {1.0, 0.92, 0.74}, 0.8);
    addStop(glow.get(), 0.08, {1.0, 0.85, 0.66}, 0.5);
    addStop(glow.get(), 0.25, {0.88, 0.76, 0.8}, 0.24);
    addStop(glow.get(), 0.55, {0.52, 0.56, 0.82}, 0.1);
    addStop(glow.get(), 1, {0.4, 0.45, 0.75}, 0);
    cairo_set_source(context, glow.get());
    cairo_paint(context);
}

// Stars fade out towards the sun's glow and the horizon.
void paintStars(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random) {
    const core::Point sun = layout.sun();
    const double horizon = horizonY(layout);
    const double pixelScale = layout.height() / 2160.0;
    // The count follows the sky's area: 3840 by 2160 has its horizon at 1512 and gets 2233
    // candidates, of which the darkness test below drops many.
    const int candidates = static_cast<int>(layout.width() * horizon / 2600);
    for (int index = 0; index < candidates; ++index) {
        const double x = random.uniform(0, layout.width());
        const double y = random.uniform(0, horizon);
        const double brightness = random.uniform(0.25, 1);
        const double size = random.uniform(0.6, 1.0) + (random.uniform(0, 1) < 0.04 ? 1.0 : 0.0);
        const double fromSun = std::hypot(x - sun.x, y - sun.y) / layout.height();
        // Zero within a quarter of the picture height from the sun, full from 0.85 on, and falling
        // to zero at the horizon. At 0.55 heights away on the top edge it is 0.5, so about half
        // the candidates there survive.
        const double darkness =
            std::clamp((fromSun - 0.25) / 0.6, 0.0, 1.0) * std::pow(1 - y / horizon, 1.3);
        // A rejected candidate has already used the same six draws as a painted one, so changing
        // this test leaves the positions of later stars alone.
        if (random.uniform(0, 1) > darkness) {
            continue;
        }
        setColour(context, {0.92, 0.95, 1.0}, std::min(0.9, brightness * darkness + 0.15));
        fillEllipse(context, {x, y}, size * pixelScale * 1.4, size * pixelScale * 1.4);
    }
}

void paintSun(cairo_t* context, const WallpaperLayout& layout) {
    const core::Point sun = layout.sun();
    const double radius = layout.sunRadius();
    // The halo starts at 0.9 of the radius, just inside the disc's edge, so the disc painted over
    // it hides where it begins. It reaches zero alpha at 4.5 radii, the edge of the filled circle,
    // and so leaves no visible rim.
    const kelvane::PatternHandle halo(
        cairo_pattern_create_radial(sun.x, sun.y, radius * 0.9, sun.x, sun.y, radius * 4.5));
    addStop(halo.get(), 0, {1.0, 0.95, 0.82}, 0.55);
    addStop(halo.get(), 0.3, {1.0, 0.88, 0.68}, 0.18);
    addStop(halo.get(), 1, {1.0, 0.85, 0.6}, 0);
    cairo_set_source(context, halo.get());
    cairo_arc(context, sun.x, sun.y, radius * 4.5, 0, 2 * std::numbers::pi);
    cairo_fill(context);
    const kelvane::PatternHandle disc(
        cairo_pattern_create_radial(sun.x, sun.y, 0, sun.x, sun.y, radius));
    addStop(disc.get(), 0, {1.0, 1.0, 0.97});
    addStop(disc.get(), 0.75, {1.0, 0.99, 0.92});
    addStop(disc.get(), 1, {1.0, 0.95, 0.8});
    cairo_set_source(context, disc.get());
    cairo_arc(context, sun.x, sun.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(context);
}

} // namespace

double horizonY(const WallpaperLayout& layout) {
    return layout.height() * 0.7;
}

void paintSky(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random) {
    paintGradient(context, layout);
    paintGlow(context, layout);
    paintStars(context, layout, random);
    paintSun(context, layout);
}

} // namespace resources
