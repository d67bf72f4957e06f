// App: the walker and the sled on the application's own wallpapers, and which overlays that
// keeps on screen.
#include "kelvane/app/App.h"
#include "kelvane/shared/KelvaneWalkSettings.h"

namespace kelvane {
namespace {

// None when both switches are off.
std::optional<Travellers> travellers(bool walk, bool sled) {
    if (walk && sled) {
        return Travellers::walkersAndSled;
    }
    if (walk || sled) {
        return walk ? Travellers::walkers : Travellers::sled;
    }
    return std::nullopt;
}

} // namespace

void App::changeWalk(OnOff on) {
    storeWalkSwitch(KelvaneWalkSettings::key, on);
}

void App::changeSled(OnOff on) {
    storeWalkSwitch(KelvaneWalkSettings::sledKey, on);
}

void App::storeWalkSwitch(const char* key, OnOff on) {
    storeSaverSwitch(key, on);
    applyWalkSetting();
}

void App::applyWalkSetting() {
    const std::optional<Travellers> wanted =
        travellers(services.defaults.boolValue(KelvaneWalkSettings::key),
                   services.defaults.boolValue(KelvaneWalkSettings::sledKey));
    bool animates = false;
    for (Overlay& overlay : overlayList) {
        applyWalk(overlay, wanted);
        animates |= overlay.scene->animatesWalk();
    }
    if (animates) {
        wakeTimer();
    } else {
        sleepWhenIdle();
    }
}

// A walk needs one of the application's own pictures on the desktop (an image size) and a
// walk part that can make one.
void App::applyWalk(Overlay& overlay, std::optional<Travellers> wanted) {
    KelvaneScene& scene = *overlay.scene;
    const bool onOwnPicture = wanted && scene.desktopImageSize();
    if (onOwnPicture && !scene.walk()) {
        scene.setWalk(parts.walk->makeWalk());
    }
    if (onOwnPicture && scene.walk()) {
        parts.walk->setTravellers(*scene.walk(), *wanted);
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
