/*
 * Holds one screen's settings, answers questions derived from them and passes repaint requests to
 * the hook. Setters that repaint store the new value first, so a handler that reads the scene at
 * once sees it. isActive is asked before and after a step to decide how much to repaint.
 */
#include "kelvane/scene/KelvaneScene.h"

#include "kelvane/scene/WallpaperGeometry.h"

namespace kelvane {

KelvaneScene::KelvaneScene(const core::Rect& bounds, std::shared_ptr<core::RandomSource> random)
    : viewBounds(bounds), randomSource(std::move(random)), christmasWanted(christmasSeason()) {}

void KelvaneScene::setNeedsDisplayHandler(NeedsDisplayHandler handler) {
    needsDisplay = std::move(handler);
}

void KelvaneScene::setBounds(const core::Rect& bounds) {
    viewBounds = bounds;
    requestWholeDisplay();
}

// No repaint is requested here; while a picture is set, each accepted step of advance repaints the
// whole view.
void KelvaneScene::setBackground(std::shared_ptr<const ScenePicture> picture) {
    backgroundPicture = std::move(picture);
}

void KelvaneScene::setChristmas(bool wanted) {
    christmasWanted = wanted;
    requestWholeDisplay();
}

void KelvaneScene::setWalk(std::shared_ptr<SceneWalk> walk) {
    walkAnimation = std::move(walk);
    // Forgets the old walk's box, so the next step does not count it as drawn by the new walk.
    walkShown = {};
    walkChanged = SceneWalk::lowestThird;
    requestWholeDisplay();
}

void KelvaneScene::setDock(const core::Rect& dock) {
    if (dock == dockFrame) {
        return;
    }
    dockFrame = dock;
    requestWholeDisplay();
}

std::optional<core::Size> KelvaneScene::imageSize() const {
    if (backgroundPicture) {
        return backgroundPicture->size();
    }
    return desktopImage;
}

bool KelvaneScene::showsTree() const {
    return christmasWanted && imageSize().has_value() && wallpaper.starts_with(wallpaperPrefix);
}

bool KelvaneScene::isWalking() const {
    // Without a picture size there is no aspect ratio for the walk, and advance does not step it.
    return walkAnimation != nullptr && imageSize().has_value();
}

bool KelvaneScene::animatesWalk() const {
    return isWalking() && walkAnimation->isMoving();
}

bool KelvaneScene::hasVisibleSnow() const {
    // Columns outlive a change of the Dock's frame, so the pack may hold snow outside the present
    // Dock.
    return dockFrame.width() > 0 && snowpack.hasSnow(dockFrame.minX(), dockFrame.maxX());
}

bool KelvaneScene::isActive() const {
    // Leftover shade, clouds or flakes keep the scene active past the deadline until they are
    // gone.
    if (shadeAmount > 0 || endless || elapsedSeconds < deadlineSeconds || !cloudList.empty() ||
        !flakeList.empty()) {
        return true;
    }
    // Retained Dock snow does not move; melting snow does.
    return !weather.retainSnow && hasDockSnow();
}

void KelvaneScene::requestDisplay(const core::Rect& region) const {
    if (needsDisplay && !region.isEmpty()) {
        needsDisplay(region);
    }
}

} // namespace kelvane
