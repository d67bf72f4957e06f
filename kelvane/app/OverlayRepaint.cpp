/*
 * Sorts a scene's redisplay requests by when they arrive: those raised during a step are narrowed
 * and gathered for one display call, the others go straight to the window.
 */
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
    stepRepaint.clear();
    scene.advance(seconds);
    // Lowered before display(), so a request raised while the window displays does not grow the
    // list being displayed.
    stepping = false;
    window.display(stepRepaint);
}

void OverlayRepaint::request(const core::Rect& region) {
    if (!stepping) {
        // Only a request for exactly the scene's bounds counts as a full repaint.
        if (region == scene.bounds()) {
            damage.repaintedWhole(scene);
        }
        window.setNeedsDisplay(region);
        return;
    }
    const std::vector<core::Rect> narrowed = damage.afterStep(scene, region);
    stepRepaint.insert(stepRepaint.end(), narrowed.begin(), narrowed.end());
}

} // namespace kelvane
