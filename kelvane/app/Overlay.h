// One screen's weather: the scene and the window that shows it. The window goes first when
// an overlay is destroyed, so it never draws a scene that is gone.
#pragma once

#include "kelvane/app/OverlayRepaint.h"
#include "kelvane/scene/KelvaneScene.h"
#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/Screen.h"

#include <memory>

namespace kelvane {

struct Overlay {
    std::unique_ptr<KelvaneScene> scene;
    std::unique_ptr<desktop::OverlayWindow> window;
    desktop::Screen screen; // as last seen by rebuildScreens
    std::unique_ptr<OverlayRepaint> repaint;
};

} // namespace kelvane
