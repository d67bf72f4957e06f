// Carries a scene's redisplay requests to its overlay window. What a step of the weather asks
// for is narrowed to what the step changed, so the window repaints and uploads only where
// clouds, flakes and the walk were or are; every other request goes to the window as it is.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/SceneDamage.h"
#include "platform/desktop/OverlayWindow.h"

#include <vector>

namespace kelvane {

class OverlayRepaint {
public:
    // Becomes the scene's redisplay handler; both must outlive this. pixelsPerPoint: the
    // window's.
    OverlayRepaint(KelvaneScene& scene, desktop::OverlayWindow& window, double pixelsPerPoint);
    OverlayRepaint(const OverlayRepaint&) = delete;
    OverlayRepaint& operator=(const OverlayRepaint&) = delete;

    // One step of the scene.
    void step(double seconds);
    void setPixelsPerPoint(double pixelsPerPoint) { damage.setPixelsPerPoint(pixelsPerPoint); }

private:
    void request(const core::Rect& region);

    KelvaneScene& scene;
    desktop::OverlayWindow& window;
    SceneDamage damage;
    bool stepping = false;
    std::vector<core::Rect> stepRepaint; // what the step in progress asked for, narrowed
};

} // namespace kelvane
