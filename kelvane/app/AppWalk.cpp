// App: the walker and the sled on the application's own wallpapers, and which overlays that
// keeps on screen.
#include "kelvane/app/App.h"

namespace kelvane {
namespace {

constexpr const char* walkKey = "kelvaneWalkEnabled";
constexpr const char* sledKey = "kelvaneSledEnabled";

Travellers travellers(bool walk, bool sled) {
    if (walk && sled) {
        return Travellers::walkersAndSled;
    }
    return walk ? Travellers::walkers : Travellers::sled;
}

} // namespace

void App::applyWalkSetting() {
    const bool walk = services.defaults.boolValue(walkKey);
    const bool sled = services.defaults.boolValue(sledKey);
    bool animates = false;
    for (Overlay& overlay : overlayList) {
        applyWalk(overlay, walk, sled);
        animates |= overlay.scene->animatesWalk();
    }
    if (animates) {
        wakeTimer();
    } else {
        sleepWhenIdle();
    }
}

// A walk needs one of the application's own pictures on the desktop (an image size) and a
// build that has the walk animation.
void App::applyWalk(Overlay& overlay, bool walk, bool sled) {
    KelvaneScene& scene = *overlay.scene;
    if ((walk || sled) && scene.desktopImageSize() && parts.makeWalk) {
        if (!scene.walk()) {
            scene.setWalk(parts.makeWalk());
        }
        if (scene.walk() && parts.setTravellers) {
            parts.setTravellers(*scene.walk(), travellers(walk, sled));
        }
        if (!overlay.window->isVisible()) {
            overlay.window->orderFront();
        }
        return;
    }
    if (scene.walk()) {
        scene.setWalk(nullptr);
    }
    if (scene.showsTree()) {
        overlay.window->orderFront();
    } else if (!scene.isActive() && !scene.hasVisibleSnow()) {
        overlay.window->orderOut();
    }
}

} // namespace kelvane
