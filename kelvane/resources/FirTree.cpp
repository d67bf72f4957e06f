/*
 * Paints a detailed snowy fir and a plain one-colour fir with Cairo. The detailed tree puts the
 * origin at its tip and scales to tree units, then stacks ground shadow, trunk, tiers from the
 * bottom up and the top shoot, so that later layers hide the joins of earlier ones. Each tier is
 * filled from one outline, which then becomes the clip for its snow. The silhouette works directly
 * in the caller's units.
 */
#include "kelvane/resources/FirTree.h"

#include "kelvane/resources/Painting.h"
#include "kelvane/scene/drawing/CairoHandles.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace resources {
namespace {

struct Tier {
    double top = 0;    // tree units below the tip
    double bottom = 0; // where its branch tips hang
};

// Lower tiers first, so that each higher one lies over the one below.
constexpr std::array<Tier, 7> tiers{{
    {68, 94},
    {55, 81},
    {42, 67},
    {30, 53},
    {19, 39},
    {9, 25},
    {0, 13},
}};

// Half the tree's width at a depth below the tip. Tiers pass their bottom edge, so all branch tips
// follow one straight slope: the lowest tier reaches 0.44 * 94 + 3 = 44.36 units to each side, the
// top one 8.72.
double halfWidthAt(double depth) {
    return 0.44 * depth + 3;
}

const core::Colour needles{0.08, 0.25, 0.2};
const core::Colour sunlitNeedles{0.16, 0.38, 0.26};
const core::Colour shadedNeedles{0.04, 0.14, 0.15};
const core::Colour snow{0.95, 0.97, 1.0};
const core::Colour snowShade{0.72, 0.8, 0.94};

// The outline of a tier: a point at the top, branches sweeping out to drooping tips and a
// scalloped lower edge.
void addTierPath(cairo_t* context, const Tier& tier, double droop) {
    const double half = halfWidthAt(tier.bottom);
    const double height = tier.bottom - tier.top;
    cairo_new_path(context);
    cairo_move_to(context, 0, tier.top);
    cairo_curve_to(context, half * 0.45, tier.top + height * 0.25, half * 0.95,
                   tier.bottom - height * 0.35, half, tier.bottom + droop);
    constexpr int scallops = 5;
    // Runs from right to left, continuing from the right branch tip. Index 4 ends at x = 0.6 *
    // half and index 0 at -half, where the full droop matches the right tip, so that the closing
    // curve can mirror the first one.
    for (int index = scallops - 1; index >= 0; --index) {
        const double x = -half + 2 * half * index / scallops;
        const double middle = x + half / scallops;
        cairo_curve_to(context, middle + half / scallops * 0.6, tier.bottom - droop * 0.6, middle,
                       tier.bottom - droop * 0.8, x, tier.bottom + droop * (index == 0 ? 1 : 0.3));
    }
    cairo_curve_to(context, -half * 0.95, tier.bottom - height * 0.35, -half * 0.45,
                   tier.top + height * 0.25, 0, tier.top);
    cairo_close_path(context);
}

void paintTier(cairo_t* context, const Tier& tier) {
    const double half = halfWidthAt(tier.bottom);
    const double droop = 2.2;
    const kelvane::PatternHandle light(cairo_pattern_create_linear(-half, 0, half, 0));
    cairo_pattern_add_color_stop_rgb(light.get(), 0, shadedNeedles.red, shadedNeedles.green,
                                     shadedNeedles.blue);
    cairo_pattern_add_color_stop_rgb(light.get(), 0.55, needles.red, needles.green, needles.blue);
    cairo_pattern_add_color_stop_rgb(light.get(), 1, sunlitNeedles.red, sunlitNeedles.green,
                                     sunlitNeedles.blue);
    addTierPath(context, tier, droop);
    cairo_set_source(context, light.get());
    cairo_fill_preserve(context);
    // Snow lies on the upper side of the branch ends: a wavy band along the lower edge.
    cairo_save(context);
    // Uses up the outline that cairo_fill_preserve kept. The surrounding save and restore are
    // needed because a Cairo clip can only shrink, and the next tier lies partly outside this one.
    cairo_clip(context);
    const double height = tier.bottom - tier.top;
    const kelvane::PatternHandle snowLight(cairo_pattern_create_linear(-half, 0, half, 0));
    cairo_pattern_add_color_stop_rgb(snowLight.get(), 0, snowShade.red, snowShade.green,
                                     snowShade.blue);
    cairo_pattern_add_color_stop_rgb(snowLight.get(), 1, snow.red, snow.green, snow.blue);
    cairo_set_source(context, snowLight.get());
    constexpr int waves = 8;
    // Nine wave points plus a corner at each end, hence waves + 3. The corners lie 2 units outside
    // the tier, and the clip trims the excess.
    std::array<core::Point, waves + 3> rim{};
    rim.front() = {-half - 2, tier.bottom + droop + 2};
    for (int index = 0; index <= waves; ++index) {
        const double x = -half + 2 * half * index / waves;
        // The band is thickest in the middle: on the lowest tier, 26 units high, it is 5.46 deep
        // at x = 0 and 2.34 at the tips.
        const double depth = height * (0.21 - 0.12 * std::abs(x) / half);
        const double wave = index % 2 == 0 ? 0.0 : 0.9;
        rim[static_cast<std::size_t>(index + 1)] = {x, tier.bottom - depth - wave};
    }
    rim.back() = {half + 2, tier.bottom + droop + 2};
    cairo_new_path(context);
    addSmoothCurve(context, rim, CurveEnd::closed);
    cairo_fill(context);
    // The needles show again under the snow's rim.
    setColour(context, shadedNeedles, 0.55);
    cairo_rectangle(context, -half - 2, tier.bottom - height * 0.03, 2 * half + 4, height);
    cairo_fill(context);
    cairo_restore(context);
}

} // namespace

void paintFirTree(cairo_t* context, core::Point top, double unit) {
    cairo_save(context);
    cairo_translate(context, top.x, top.y);
    cairo_scale(context, unit, unit);
    setColour(context, {0.42, 0.5, 0.72}, 0.35);
    fillEllipse(context, {2, firTreeHeight - 1.5}, 17, 2.2);
    setColour(context, {0.3, 0.2, 0.14});
    cairo_rectangle(context, -2.6, 85, 5.2, firTreeHeight - 85);
    cairo_fill(context);
    for (const Tier& tier : tiers) {
        paintTier(context, tier);
    }
    // The leading shoot makes a crisp tip for the star to sit on.
    setColour(context, needles);
    // The round cap adds half the width, 0.6, so a stroke starting at 0.6 reaches exactly the tip
    // at 0.
    strokeLimb(context, {{0, 0.6}, {0, 7}}, 1.2);
    cairo_restore(context);
}

void paintFirSilhouette(cairo_t* context, core::Point base, double height,
                        const core::Colour& colour) {
    setColour(context, colour);
    const double width = height * 0.42;
    // For a height of 100 the tiers' lower edges lie 6, 33 and 60 above the base and their points
    // 56, 79 and 102, so neighbours overlap without gaps.
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = base.y - height * 0.06 - tier * height * 0.27;
        const double tip = bottom - height * (0.5 - tier * 0.04);
        const double half = width * (0.5 - tier * 0.12);
        fillPolygon(context, {{base.x - half, bottom}, {base.x, tip}, {base.x + half, bottom}});
    }
    cairo_rectangle(context, base.x - width * 0.05, base.y - height * 0.1, width * 0.1,
                    height * 0.1);
    cairo_fill(context);
}

} // namespace resources
