// Draws the snow a scene holds on the Dock as soft drifts along the Dock's rounded top, with
// a faint blue shadow and a bottom-to-top gradient.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <vector>

namespace kelvane {

// The outline of the drifts along dockRect (y-up coordinates of the view drawn into): one
// closed patch per run of snow, as upper points joined by curves and lower points joined by
// lines. Empty when the scene shows no snow on its Dock.
struct DockSnowPatch {
    std::vector<core::Point> upper;
    std::vector<core::Point> lower;
};
std::vector<DockSnowPatch> dockSnowPatches(const KelvaneScene& scene, const core::Rect& dockRect);

// context: the Dock snow view's own y-down space (top-left origin, one unit per point);
// viewBounds and dockRect are in that view's y-up coordinates.
void drawDockSnow(cairo_t* context, const KelvaneScene& scene, const core::Rect& dockRect,
                  const core::Rect& viewBounds);

} // namespace kelvane
