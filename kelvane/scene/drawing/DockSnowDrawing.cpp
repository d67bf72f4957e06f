/*
 * Turns the snow depth along the Dock into closed outlines and paints them. Sampling goes from
 * left to right along the Dock's top, raising an upper line and sinking a lower one by the depth
 * found, and bare samples split the snow into patches. Drawing puts the patches into one path,
 * which serves in turn for the shadow, a flat fill and a gradient fill, so nothing before the last
 * fill may consume it.
 */
#include "kelvane/scene/drawing/DockSnowDrawing.h"

#include "kelvane/scene/DockSnowSurface.h"
#include "kelvane/scene/drawing/CairoHandles.h"
#include "kelvane/scene/drawing/Colour.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/ShadowBlur.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

constexpr core::Colour shadowColour{0.13, 0.29, 0.45, 0.3572};
constexpr double shadowDrop = 0.9;       // points
constexpr double shadowBlurRadius = 2.5; // points
constexpr core::Colour fillColour{0.75, 0.86, 0.96, 0.94};
constexpr core::Colour gradientBottom{0.72, 0.85, 0.96, 0.94};
constexpr core::Colour gradientTop{0.98, 0.99, 1, 0.94};
constexpr double visibleAmount = 0.015;

struct Sampler {
    const KelvaneScene& scene;
    DockSnowSurface surface;
    double left = 0;      // first sample, view x
    double right = 0;     // last sample, view x
    double thickness = 0; // points of snow at depth 1
    double fade = 0;      // length over which the snow tapers at each end
    double offset = 0;    // view x to scene x
};

Sampler samplerFor(const KelvaneScene& scene, const core::Rect& dockRect) {
    const DockSnowSurface surface{dockRect};
    Sampler sampler{scene, surface};
    sampler.left = dockRect.minX() + surface.inset();
    sampler.right = dockRect.maxX() - surface.inset();
    // A Dock 84 points high gives 11 points; one of 42 is held at the lower limit, 11 * 0.65 =
    // 7.15.
    sampler.thickness = 11 * std::clamp(dockRect.height() / 84, 0.65, 1.45);
    sampler.fade = std::clamp(surface.radius() * 0.16, 2.5, 5.0);
    // Only a shift, no scaling: with the view's Dock starting at 100 and the scene's at 300, view
    // x 150 reads the depth at 350.
    sampler.offset = scene.dock().minX() - dockRect.minX();
    return sampler;
}

void closePatch(std::vector<DockSnowPatch>& patches, DockSnowPatch& patch) {
    // A single point encloses no area. The patch is copied, not emptied, so the caller has to
    // start it afresh.
    if (patch.upper.size() > 1) {
        patches.push_back(patch);
    }
}

void addPatchToPath(cairo_t* context, const DockSnowPatch& patch) {
    cairo_move_to(context, patch.upper[0].x, patch.upper[0].y);
    for (std::size_t index = 1; index < patch.upper.size(); ++index) {
        const core::Point previous = patch.upper[index - 1];
        const core::Point point = patch.upper[index];
        // Both control points lie halfway across, each at the height of its own end, so the curve
        // is level at every sample and neighbouring pieces join without a corner. From (0, 2) to
        // (4, 6) they are (2, 2) and (2, 6).
        const double middle = (previous.x + point.x) / 2;
        cairo_curve_to(context, middle, previous.y, middle, point.y, point.x, point.y);
    }
    for (auto point = patch.lower.rbegin(); point != patch.lower.rend(); ++point) {
        cairo_line_to(context, point->x, point->y);
    }
    cairo_close_path(context);
}

// The area the current path fills, in user space (y up).
core::Rect fillExtents(cairo_t* context) {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    cairo_fill_extents(context, &left, &bottom, &right, &top);
    return {left, bottom, right - left, top - bottom};
}

// The blurred, dropped shadow of the current path, which fills extents, in its own small mask.
void drawPathShadow(cairo_t* context, const core::Rect& extents) {
    const double left = extents.minX();
    const double top = extents.maxY();
    double scale = 1;
    double unused = 0;
    cairo_user_to_device_distance(context, &scale, &unused);
    // The length of a transformed unit vector, which holds for a rotated context too; below 1 the
    // mask keeps one pixel per point.
    scale = std::max(std::hypot(scale, unused), 1.0);
    const double margin = std::ceil(shadowBlurRadius * 2);
    SurfaceHandle mask = makeImageSurface(
        CAIRO_FORMAT_A8, static_cast<int>(std::ceil((extents.width() + 2 * margin) * scale)),
        static_cast<int>(std::ceil((extents.height() + 2 * margin) * scale)));
    if (!mask) {
        return;
    }
    PathHandle path(cairo_copy_path(context));
    ContextHandle maskContext(cairo_create(mask.get()));
    // Mask pixels run downwards from the patch's top-left corner, margin included.
    cairo_scale(maskContext.get(), scale, -scale);
    // Puts the point (left, top) at margin * scale pixels from both mask edges, which leaves the
    // blur room to spread.
    cairo_translate(maskContext.get(), margin - left, -(top + margin));
    cairo_append_path(maskContext.get(), path.get());
    cairo_fill(maskContext.get());
    maskContext.reset();
    blurAlphaMask(mask.get(), shadowBlurRadius * scale);
    cairo_save(context);
    // Places the mask's top-left corner back where it was taken from, lowered by the drop; y
    // points up here, hence the minus.
    cairo_translate(context, left - margin, top + margin - shadowDrop);
    cairo_scale(context, 1 / scale, -1 / scale);
    setSourceColour(context, shadowColour);
    cairo_mask_surface(context, mask.get(), 0, 0);
    cairo_restore(context);
}

void fillWithGradient(cairo_t* context, const core::Rect& extents) {
    PatternHandle gradient(cairo_pattern_create_linear(0, extents.minY(), 0, extents.maxY()));
    cairo_pattern_add_color_stop_rgba(gradient.get(), 0, gradientBottom.red, gradientBottom.green,
                                      gradientBottom.blue, gradientBottom.alpha);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 1, gradientTop.red, gradientTop.green,
                                      gradientTop.blue, gradientTop.alpha);
    cairo_set_source(context, gradient.get());
    cairo_fill(context);
}

} // namespace

std::vector<DockSnowPatch> dockSnowPatches(const KelvaneScene& scene, const core::Rect& dockRect) {
    std::vector<DockSnowPatch> patches;
    if (!scene.hasVisibleSnow()) {
        return patches;
    }
    const Sampler sampler = samplerFor(scene, dockRect);
    const double span = sampler.right - sampler.left;
    // About one step per 3 points: a span of 600 gives 200 steps, and a span of 30 is raised from
    // 10 to 14.
    const int samples = std::max(static_cast<int>(span / 3), 14);
    DockSnowPatch patch;
    for (int index = 0; index <= samples; ++index) {
        const double along = span * index / samples;
        const double x = index == samples ? sampler.right : sampler.left + along;
        const std::optional<double> elevation = sampler.surface.elevation(x);
        if (!elevation) {
            continue;
        }
        const double base = *elevation - 0.45;
        // 0 at both ends, 1 once a full taper length inside. The cubic below eases it: 0.25
        // becomes 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
        const double fade =
            std::min({along / sampler.fade, (sampler.right - x) / sampler.fade, 1.0});
        const double amount =
            fade * fade * (3 - 2 * fade) * scene.dockSnow().depth(x + sampler.offset);
        if (amount > visibleAmount) {
            // Varies the thickness between 0.49 and 1.01 of its full value; it depends on the
            // distance along the Dock alone, so the waves stay put from frame to frame.
            const double ripple = 0.75 + 0.17 * std::sin(along / 19 + std::sin(along / 41)) +
                                  0.09 * std::sin(along / 6.8 + 1.7);
            patch.upper.push_back({x, base + sampler.thickness * amount * ripple});
            // The underside sinks with the amount until 0.625, where it reaches its limit of 0.75
            // points.
            patch.lower.push_back({x, base - std::min(amount * 1.2, 0.75)});
            continue;
        }
        if (patch.upper.size() >= 2) {
            patch.upper.push_back({x, base});
            patch.lower.push_back({x, base});
            closePatch(patches, patch);
        }
        // The latest bare sample is kept as a possible start, so that the next drift rises from
        // the base line. The one that ended a patch can thus begin the following one as well.
        patch.upper.assign(1, {x, base});
        patch.lower.assign(1, {x, base});
    }
    // The last sample tapers to 0 and so ends a run by itself; a run is still open here only when
    // that sample had no elevation.
    closePatch(patches, patch);
    return patches;
}

void drawDockSnow(cairo_t* context, const KelvaneScene& scene, const core::Rect& dockRect,
                  const core::Rect& viewBounds) {
    const std::vector<DockSnowPatch> patches = dockSnowPatches(scene, dockRect);
    if (patches.empty()) {
        return;
    }
    cairo_save(context);
    useSceneCoordinates(context, viewBounds);
    // Points left over in the context's path would otherwise be shadowed and filled along with the
    // patches.
    cairo_new_path(context);
    for (const DockSnowPatch& patch : patches) {
        addPatchToPath(context, patch);
    }
    // Finding the extents of a long curved path costs about as much as filling it.
    const core::Rect extents = fillExtents(context);
    drawPathShadow(context, extents);
    setSourceColour(context, fillColour);
    // Keeps the path for the gradient. Two layers of alpha 0.94 leave 0.06 * 0.06 of the
    // background, an opacity of about 0.996.
    cairo_fill_preserve(context);
    fillWithGradient(context, extents);
    cairo_restore(context);
}

} // namespace kelvane
