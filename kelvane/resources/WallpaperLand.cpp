#include "kelvane/resources/WallpaperLand.h"

#include "kelvane/resources/FirTree.h"
#include "kelvane/resources/Painting.h"
#include "kelvane/scene/drawing/CairoHandles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace resources {
namespace {

struct Peak {
    double x = 0;   // pixels
    double top = 0; // pixels from the top
    double leftSlope = 0;
    double rightSlope = 0;
};

struct Range {
    double baseHeight = 0;  // of the valleys, fraction of the picture height from the bottom
    double peakHeight = 0;  // of the highest summits
    double spacing = 0;     // between summits, fraction of the picture height
    core::Colour summit;    // colour at the summits' height
    core::Colour foot;      // colour at the valleys' height
    double sunlitAlpha = 0; // strength of the light on the slopes facing the sun
};

using Profile = std::function<double(double x)>;

// Closes the outline under profile and fills it with a vertical gradient.
void fillProfile(cairo_t* context, const WallpaperLayout& layout, const Profile& profile,
                 double topY, const core::Colour& top, const core::Colour& bottom, double bottomY) {
    cairo_new_path(context);
    cairo_move_to(context, 0, layout.height());
    const double step = std::max(1.0, layout.height() / 700.0);
    for (double x = 0; x < layout.width() + step; x += step) {
        cairo_line_to(context, x, profile(x));
    }
    cairo_line_to(context, layout.width(), layout.height());
    cairo_close_path(context);
    const kelvane::PatternHandle gradient(cairo_pattern_create_linear(0, topY, 0, bottomY));
    cairo_pattern_add_color_stop_rgb(gradient.get(), 0, top.red, top.green, top.blue);
    cairo_pattern_add_color_stop_rgb(gradient.get(), 1, bottom.red, bottom.green, bottom.blue);
    cairo_set_source(context, gradient.get());
    cairo_fill_preserve(context);
}

std::vector<Peak> makePeaks(const WallpaperLayout& layout, const Range& range,
                            core::RandomSource& random) {
    std::vector<Peak> peaks;
    const double height = layout.height();
    // Summits keep their size on tall pictures: spacing follows the shorter side.
    const double spacing = range.spacing * std::min(height, double(layout.width()));
    for (double x = -spacing; x < layout.width() + spacing;
         x += spacing * random.uniform(0.6, 1.3)) {
        const double summit = random.uniform(
            range.baseHeight + 0.35 * (range.peakHeight - range.baseHeight), range.peakHeight);
        peaks.push_back(
            {x, height * (1 - summit), random.uniform(0.45, 0.8), random.uniform(0.45, 0.8)});
    }
    return peaks;
}

// Snow down to a ragged line a third of the way to the valley, brighter than the rock below.
void paintSnowCap(cairo_t* context, const Peak& peak, double valley, const Range& range,
                  const ValueNoise& noise) {
    const double depth = (valley - peak.top) * 0.33;
    const double left = peak.x - depth / peak.leftSlope;
    const double right = peak.x + depth / peak.rightSlope;
    cairo_new_path(context);
    cairo_move_to(context, peak.x, peak.top - 2);
    cairo_line_to(context, right, peak.top + depth);
    constexpr int teeth = 9;
    for (int index = 1; index < teeth; ++index) {
        const double x = right + (left - right) * index / teeth;
        const double ragged = noise.at(x / depth * 2.5, 90.5 + peak.x / depth);
        cairo_line_to(context, x, peak.top + depth * (0.55 + 0.6 * ragged));
    }
    cairo_line_to(context, left, peak.top + depth);
    cairo_close_path(context);
    const core::Colour snow = range.summit.mixedWith({0.96, 0.96, 1.0}, 0.55);
    setColour(context, snow, 0.8);
    cairo_fill(context);
}

void paintRange(cairo_t* context, const WallpaperLayout& layout, const Range& range,
                const ValueNoise& noise, double noiseRow, core::RandomSource& random) {
    const std::vector<Peak> peaks = makePeaks(layout, range, random);
    const double height = layout.height();
    const double valley = height * (1 - range.baseHeight);
    const Profile profile = [&](double x) {
        double y = valley;
        for (const Peak& peak : peaks) {
            const double slope = x < peak.x ? peak.leftSlope : peak.rightSlope;
            y = std::min(y, peak.top + slope * std::abs(x - peak.x));
        }
        return y + height * 0.012 * (noise.fractal(x / height * 9, noiseRow, 4) - 0.5);
    };
    fillProfile(context, layout, profile, height * (1 - range.peakHeight), range.summit, range.foot,
                valley);
    cairo_save(context);
    cairo_clip(context);
    for (const Peak& peak : peaks) {
        paintSnowCap(context, peak, valley, range, noise);
    }
    // Slopes facing the sun (to the right) catch its light.
    for (const Peak& peak : peaks) {
        const double depth = (valley - peak.top) / peak.rightSlope;
        const kelvane::PatternHandle light(
            cairo_pattern_create_linear(peak.x, peak.top, peak.x, valley));
        cairo_pattern_add_color_stop_rgba(light.get(), 0, 1.0, 0.9, 0.8, range.sunlitAlpha);
        cairo_pattern_add_color_stop_rgba(light.get(), 1, 1.0, 0.85, 0.75, 0);
        cairo_set_source(context, light.get());
        fillPolygon(
            context,
            {{peak.x, peak.top - 2}, {peak.x + depth, valley}, {peak.x + depth * 0.15, valley}});
    }
    cairo_restore(context);
}

// Rolling hills a little above the highest point of the walk's ground line.
void paintHills(cairo_t* context, const WallpaperLayout& layout, const ValueNoise& noise,
                core::RandomSource& random) {
    const double height = layout.height();
    double highestGround = height;
    for (double x = 0; x <= layout.width(); x += layout.width() / 200.0) {
        highestGround = std::min(highestGround, layout.groundY(x));
    }
    const double level = highestGround - 0.07 * height;
    const Profile profile = [&](double x) {
        return level - 0.07 * height * (noise.fractal(x / height * 1.6, 61.5, 3) - 0.5);
    };
    fillProfile(context, layout, profile, height * 0.8, {0.72, 0.78, 0.92}, {0.56, 0.64, 0.84},
                height * 0.95);
    cairo_new_path(context);
    // Small forests along the hill tops, denser in patches.
    for (double x = 0; x < layout.width(); x += height * random.uniform(0.004, 0.012)) {
        if (noise.at(x / height * 6, 80.5) < 0.5) {
            continue;
        }
        const double treeHeight = height * random.uniform(0.018, 0.045);
        const double haze = random.uniform(0.1, 0.45);
        paintFirSilhouette(context, {x, profile(x) + treeHeight * 0.25}, treeHeight,
                           core::Colour{0.1, 0.2, 0.27}.mixedWith({0.56, 0.64, 0.84}, haze));
    }
}

// A rise under the big tree, falling away on both sides. Where the tree stands low it is a
// near snowy knoll that drops below the foreground snow; where it stands high (on tall
// pictures) it is a shoulder of the far range, hazy like it.
double crownOf(const WallpaperLayout& layout) {
    return layout.treeTop().y + (firTreeHeight - 3) * layout.treeUnit();
}

// 0 for a tree in the near land, 1 for one as high as the far mountains.
double treeDistance(const WallpaperLayout& layout) {
    return std::clamp((1 - crownOf(layout) / layout.height() - 0.26) / 0.12, 0.0, 1.0);
}

void paintKnoll(cairo_t* context, const WallpaperLayout& layout, const Range& farRange) {
    const core::Point top = layout.treeTop();
    const double unit = layout.treeUnit();
    const double height = layout.height();
    const double crown = crownOf(layout);
    const double distance = treeDistance(layout);
    const double floor = height * (1 - farRange.baseHeight * distance);
    const double reach = std::max(height * 0.2 * (1 - 0.4 * distance), 75 * unit);
    const Profile profile = [&](double x) {
        const double across = (x - top.x) / reach;
        return crown + (floor - crown) * (1 - std::exp(-across * across * (0.6 + across * across)));
    };
    const core::Colour near{0.8, 0.86, 0.97};
    const core::Colour nearFoot{0.58, 0.66, 0.87};
    fillProfile(context, layout, profile, crown, near.mixedWith(farRange.summit, distance * 0.7),
                nearFoot.mixedWith(farRange.foot, distance * 0.7),
                floor - (floor - crown) * 0.1 * distance);
    cairo_new_path(context);
    // Two younger firs further down the slopes, their trunks a little sunk in the snow.
    for (const auto& [offset, size] : {std::pair{52.0, 0.42}, std::pair{-40.0, 0.5}}) {
        const double x = top.x + offset * unit;
        const double base = profile(x) + 4 * size * unit;
        paintFirTree(context, {x, base - firTreeHeight * size * unit}, size * unit);
    }
    paintFirTree(context, top, unit);
}

} // namespace

void paintLand(cairo_t* context, const WallpaperLayout& layout, const ValueNoise& noise,
               core::RandomSource& random) {
    const Range farRange{0.2, 0.46, 0.3, {0.78, 0.78, 0.9}, {0.58, 0.6, 0.78}, 0.32};
    const Range middleRange{0.15, 0.34, 0.2, {0.58, 0.63, 0.82}, {0.38, 0.45, 0.66}, 0.26};
    paintRange(context, layout, farRange, noise, 12.5, random);
    cairo_new_path(context);
    // A tree standing above the middle range belongs to the far range, so the nearer land
    // passes in front of its foot; a lower one stands on a knoll in front of the mountains.
    const bool treeIsFar = 1 - crownOf(layout) / layout.height() > middleRange.peakHeight + 0.04;
    if (treeIsFar) {
        paintKnoll(context, layout, farRange);
    }
    paintRange(context, layout, middleRange, noise, 31.5, random);
    cairo_new_path(context);
    paintHills(context, layout, noise, random);
    if (!treeIsFar) {
        paintKnoll(context, layout, farRange);
    }
}

} // namespace resources
