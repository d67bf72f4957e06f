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

    void show(const KelvaneScene& scene, const core::Rect& dockFrame, core::Size size) {
        shown = &scene;
        dock = dockFrame;
        bounds = core::Rect(core::Point{}, size);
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
};

} // namespace kelvane
