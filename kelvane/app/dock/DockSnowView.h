// The content of one Dock snow window: the scene whose lying snow it shows and where the dock
// lies in the window. The drawing itself is handed in (the scene's Cairo drawing in the
// product), so that this stays free of any drawing library.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "platform/core/Geometry.h"

#include <functional>

using cairo_t = struct _cairo;

namespace kelvane {

class DockSnowView {
public:
    // dockFrame and bounds in the view's bottom-left, y-up points; the context in its y-down
    // points.
    using Drawer = std::function<void(cairo_t* context, const KelvaneScene& scene,
                                      const core::Rect& dockFrame, const core::Rect& bounds)>;

    explicit DockSnowView(Drawer snowDrawer) : drawer(std::move(snowDrawer)) {}

    // Whether the view now shows anything else than it showed: the lying snow changes only
    // when flakes land on snow that is not yet at its deepest, or while it melts.
    bool show(const KelvaneScene& scene, const core::Rect& dockFrame, core::Size size) {
        const core::Rect newBounds(core::Point{}, size);
        const bool changed = shown != &scene || dock != dockFrame || bounds != newBounds ||
                             sceneDock != scene.dock() || snow != scene.dockSnow();
        shown = &scene;
        dock = dockFrame;
        bounds = newBounds;
        sceneDock = scene.dock();
        snow = scene.dockSnow();
        return changed;
    }
    const core::Rect& dockFrame() const { return dock; }

    // Onto a cleared context.
    void draw(cairo_t* context) const {
        if (shown && drawer) {
            drawer(context, *shown, dock, bounds);
        }
    }

private:
    Drawer drawer;
    const KelvaneScene* shown = nullptr;
    core::Rect dock;
    core::Rect bounds;
    // What the drawing reads from the scene, as last shown.
    core::Rect sceneDock;
    DockSnowpack snow;
};

} // namespace kelvane
