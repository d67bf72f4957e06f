/*
 * Paints garlands and a star in a coordinate space whose origin is the tree top, unless the clip
 * misses them. Both public functions enter that space through useTreeSpace between a save and a
 * restore, so the caller gets its transform back. The clip test compares against a constant box,
 * which must go on enclosing everything the drawing functions paint. The star comes last and so
 * lies over the garlands.
 */
#include "kelvane/scene/drawing/ChristmasLights.h"

#include "kelvane/scene/drawing/Colour.h"

#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

constexpr core::Colour gold{1, 0.8, 0.35, 1};
constexpr core::Colour red{0.76, 0.08, 0.12, 1};
constexpr core::Colour glow{1, 0.8, 0.35, 0.2};
constexpr core::Colour highlight{1, 1, 1, 0.9};
// Row 5 reaches x = ±25 and, with the glow's radius of 3, ±28. A sixth row would leave the box
// below, so the box has to grow with this count.
constexpr int garlandRows = 5;
// What the garlands' glows and the star cover, tree space with room to spare.
constexpr double lightsLeft = -30;
constexpr double lightsRight = 30;
constexpr double lightsBottom = -85;
constexpr double lightsTop = 6;

// A repaint elsewhere (the walk's, below the tree) need not build the lights' paths.
bool clipMeetsLights(cairo_t* context) {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    // The extents are given in the current user space, so tree space must be set up before this
    // call for the comparison to make sense.
    cairo_clip_extents(context, &left, &bottom, &right, &top);
    return left < lightsRight && right > lightsLeft && bottom < lightsTop && top > lightsBottom;
}

void fillCircle(cairo_t* context, double x, double y, double radius, const core::Colour& colour) {
    cairo_new_path(context);
    cairo_arc(context, x, y, radius, 0, 2 * std::numbers::pi);
    setSourceColour(context, colour);
    cairo_fill(context);
}

void fillOval(cairo_t* context, double x, double y, double width, double height,
              const core::Colour& colour) {
    cairo_save(context);
    cairo_translate(context, x + width / 2, y + height / 2);
    cairo_scale(context, width / 2, height / 2);
    cairo_new_path(context);
    cairo_arc(context, 0, 0, 1, 0, 2 * std::numbers::pi);
    // The path is not part of the saved state, so the oval survives while the uneven scale is
    // undone.
    cairo_restore(context);
    setSourceColour(context, colour);
    cairo_fill(context);
}

void drawGarlands(cairo_t* context) {
    for (int row = 1; row <= garlandRows; ++row) {
        const int lights = row + 3;
        for (int light = 0; light < lights; ++light) {
            // Row 1 already has 4 lights, so the divisor is at least 3 and t runs from 0 to 1
            // inclusive.
            const double t = static_cast<double>(light) / (lights - 1);
            // Each garland sags by up to 4 in the middle and rises 2 to the right.
            const double x = 5.0 * row * (2 * t - 1);
            // Row 1 starts at (-5, -15) and ends at (5, -13).
            const double y = -15.0 * row + 4 * std::sin(-std::numbers::pi * t) + 2 * t;
            fillCircle(context, x, y, 3, glow);
            // Red falls on light 2 in row 1 and on lights 1 and 4 in row 2, shifting by one bulb
            // per row.
            if ((row + light) % 3 == 0) {
                fillCircle(context, x, y, 2, red);
            } else {
                fillCircle(context, x, y, 1.35, gold);
            }
            // fillOval takes the lower left corner, which puts the highlight's centre slightly
            // left of and above the bulb's.
            fillOval(context, x - 0.7, y, 1.1, 1.1, highlight);
        }
    }
}

void drawStar(cairo_t* context) {
    constexpr double outer = 4.5;
    constexpr double inner = 2;
    cairo_new_path(context);
    // Ten corners 36 degrees apart, starting straight up and alternating between the radii, make
    // five tips.
    for (int point = 0; point < 10; ++point) {
        const double angle = std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const double radius = point % 2 == 0 ? outer : inner;
        cairo_line_to(context, radius * std::cos(angle), radius * std::sin(angle));
    }
    cairo_close_path(context);
    setSourceColour(context, gold);
    cairo_fill(context);
}

void useTreeSpace(cairo_t* context, const TreeAnchor& anchor) {
    // The move comes before the scale because anchor.top is in view points. lightScale must not be
    // 0, or Cairo puts the context into an error state.
    cairo_translate(context, anchor.top.x, anchor.top.y);
    cairo_scale(context, anchor.lightScale, anchor.lightScale);
}

} // namespace

void drawChristmasLights(cairo_t* context, const TreeAnchor& anchor) {
    if (!christmasLightsMeetClip(context, anchor)) {
        return;
    }
    cairo_save(context);
    useTreeSpace(context, anchor);
    drawGarlands(context);
    drawStar(context);
    cairo_restore(context);
}

bool christmasLightsMeetClip(cairo_t* context, const TreeAnchor& anchor) {
    cairo_save(context);
    useTreeSpace(context, anchor);
    const bool meets = clipMeetsLights(context);
    cairo_restore(context);
    return meets;
}

} // namespace kelvane
