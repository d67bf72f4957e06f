#include "kelvane/app/OverlayRepaint.h"

namespace kelvane {

OverlayRepaint::OverlayRepaint(KelvaneScene& overlayScene, desktop::OverlayWindow& overlayWindow,
                               double pixelsPerPoint)
    : scene(overlayScene), window(overlayWindow), damage(pixelsPerPoint) {
    scene.setNeedsDisplayHandler([this](const core::Rect& region) { request(region); });
    damage.repaintedWhole(scene);
}

void OverlayRepaint::step(double seconds) {
    stepping = true;
    scene.advance(seconds);
    stepping = false;
    window.displayIfNeeded();
}

void OverlayRepaint::request(const core::Rect& region) {
    if (!stepping) {
        if (region == scene.bounds()) {
            damage.repaintedWhole(scene);
        }
        window.setNeedsDisplay(region);
        return;
    }
    for (const core::Rect& rectangle : damage.afterStep(scene, region)) {
        window.setNeedsDisplay(rectangle);
    }
}

} // namespace kelvane
