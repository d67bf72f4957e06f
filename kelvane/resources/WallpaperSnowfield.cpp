/*
 * Paints the snow inside a clip shaped by the crest line, so the painters can fill freely without
 * touching the sky or land above. The body goes first because it is opaque and would hide the
 * rest; drifts, crest light and sparkles are then blended over it. Drifts and sparkles share one
 * random source, so the drifts' draws also decide where the sparkles fall.
 */
#include "kelvane/resources/WallpaperSnowfield.h"

#include "kelvane/resources/Painting.h"
#include "kelvane/scene/drawing/CairoHandles.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

// Sets how finely the crest is sampled: a picture 2160 high gets a point every 2.4 pixels, and
// small ones never go below one pixel.
constexpr double profileStepDivisor = 900;

void addCrestPath(cairo_t* context, const WallpaperLayout& layout) {
    const double step = std::max(1.0, layout.height() / profileStepDivisor);
    cairo_new_path(context);
    cairo_move_to(context, 0, layout.height());
    // Runs up to one step beyond the right edge so that the crest reaches it even when the width
    // is no multiple of the step. The height is looked up at the clamped x, which keeps the ground
    // formula within the picture.
    for (double x = 0; x < layout.width() + step; x += step) {
        cairo_line_to(context, x, layout.snowCrestY(std::min(x, double(layout.width()))));
    }
    cairo_line_to(context, layout.width(), layout.height());
    cairo_close_path(context);
}

void paintBody(cairo_t* context, const WallpaperLayout& layout) {
    const double height = layout.height();
    // Above 80% of the height the first colour simply continues, so high crests stay evenly
    // bright.
    const kelvane::PatternHandle body(cairo_pattern_create_linear(0, height * 0.8, 0, height));
    cairo_pattern_add_color_stop_rgb(body.get(), 0, 0.95, 0.96, 1.0);
    cairo_pattern_add_color_stop_rgb(body.get(), 0.6, 0.87, 0.9, 0.98);
    cairo_pattern_add_color_stop_rgb(body.get(), 1, 0.78, 0.84, 0.96);
    cairo_set_source(context, body.get());
    cairo_paint(context);
    // Warmer where the snow faces the sun.
    const core::Point sun = layout.sun();
    const kelvane::PatternHandle warmth(cairo_pattern_create_linear(0, 0, layout.width(), 0));
    cairo_pattern_add_color_stop_rgba(warmth.get(), 0, 1.0, 0.92, 0.85, 0);
    // The warm peak sits under the sun, but at least a fifth of the way across, so the rise from
    // zero alpha at the left edge stays gradual. A sun at 0.1 of the width puts the peak at 0.2.
    cairo_pattern_add_color_stop_rgba(warmth.get(), std::clamp(sun.x / layout.width(), 0.2, 1.0),
                                      1.0, 0.9, 0.8, 0.22);
    cairo_pattern_add_color_stop_rgba(warmth.get(), 1, 1.0, 0.9, 0.8, 0.16);
    cairo_set_source(context, warmth.get());
    cairo_paint(context);
}

// Long soft blue hollows between drifts, kept below the ground line so the walk's band stays
// clean snow.
void paintDrifts(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random) {
    const double height = layout.height();
    // Wider pictures get more drifts: 3840 by 2160 gives 12, before the skips below.
    const int drifts = static_cast<int>(layout.width() / height * 7);
    for (int index = 0; index < drifts; ++index) {
        const double x = random.uniform(0, layout.width());
        const double room = height - layout.groundY(x);
        // Where less than 5% of the height is left under the ground line, a hollow has no room.
        // The skipped drift has used only its x draw, so a changed threshold shifts all later
        // draws, the sparkles' included.
        if (room < height * 0.05) {
            continue;
        }
        const double y = layout.groundY(x) + random.uniform(0.35, 0.95) * room;
        const double width = height * random.uniform(0.12, 0.35);
        const double depth = height * random.uniform(0.008, 0.02);
        // A unit circle that the scale below stretches into a flat ellipse, with width and depth
        // as its half-axes. The source must be set after the scaling, because cairo ties a pattern
        // to the coordinates in force at that moment.
        const kelvane::PatternHandle hollow(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
        cairo_pattern_add_color_stop_rgba(hollow.get(), 0, 0.55, 0.64, 0.86, 0.22);
        cairo_pattern_add_color_stop_rgba(hollow.get(), 1, 0.55, 0.64, 0.86, 0);
        cairo_save(context);
        cairo_translate(context, x, y);
        cairo_scale(context, width, depth);
        cairo_set_source(context, hollow.get());
        cairo_arc(context, 0, 0, 1, 0, 6.283185307179586);
        cairo_fill(context);
        cairo_restore(context);
    }
}

// The crest is lit: a bright rim, and a faint blue shade just under it where the snow turns.
void paintCrest(cairo_t* context, const WallpaperLayout& layout) {
    const double height = layout.height();
    const double step = std::max(1.0, height / profileStepDivisor);
    const auto strokeAlong = [&](double below, double width, const core::Colour& colour,
                                 double alpha) {
        cairo_new_path(context);
        for (double x = 0; x < layout.width() + step; x += step) {
            cairo_line_to(context, x,
                          layout.snowCrestY(std::min(x, double(layout.width()))) + below);
        }
        setColour(context, colour, alpha);
        cairo_set_line_width(context, width);
        cairo_stroke(context);
    };
    // At height 2160 the shade spans about 32 to 119 pixels below the crest. The rim comes second
    // and covers roughly the first 5 pixels, shifted down by half its width so that the clip does
    // not cut it away.
    strokeAlong(height * 0.035, height * 0.04, {0.62, 0.7, 0.9}, 0.06);
    strokeAlong(height * 0.0012, height * 0.0025, {1.0, 1.0, 1.0}, 0.65);
}

void paintSparkles(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random) {
    const double height = layout.height();
    const double pixelScale = height / 2160.0;
    // About 1105 sparkles at 3840 by 2160.
    const int sparkles = static_cast<int>(layout.width() * height * 0.12 / 900);
    for (int index = 0; index < sparkles; ++index) {
        const double x = random.uniform(0, layout.width());
        const double top = layout.snowCrestY(x) + height * 0.02;
        // The range for y would be empty or reversed here, so the sparkle is dropped.
        if (top >= height) {
            continue;
        }
        const double y = random.uniform(top, height);
        // Runs from 0 at the top of the band to just under 1 at the bottom edge, so sparkles there
        // are nearly twice as large, as if closer.
        const double nearness = (y - top) / (height - top + 1);
        setColour(context, {1.0, 1.0, 1.0}, random.uniform(0.35, 0.85));
        const double radius = pixelScale * random.uniform(0.6, 1.2) * (1 + nearness);
        fillEllipse(context, {x, y}, radius, radius);
    }
}

} // namespace

void paintSnowfield(cairo_t* context, const WallpaperLayout& layout, core::RandomSource& random) {
    cairo_save(context);
    addCrestPath(context, layout);
    // Clipping also consumes the crest path, which is why paintCrest traces the line again.
    cairo_clip(context);
    paintBody(context, layout);
    paintDrifts(context, layout, random);
    paintCrest(context, layout);
    paintSparkles(context, layout, random);
    cairo_restore(context);
}

} // namespace resources
