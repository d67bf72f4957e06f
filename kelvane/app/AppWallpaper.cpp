// App: what each scene takes from its screen's desktop picture, the five-second poll, and
// the Christmas season.
#include "kelvane/app/App.h"
#include "kelvane/app/WallpaperRecords.h"
#include "kelvane/scene/WallpaperGeometry.h"

namespace kelvane {

// Returns whether the scene was refreshed, not whether the picture differs: with
// SunRefresh::always it is true even for the same picture. With whenPictureChanged an equal path,
// or no picture both times, leaves everything as it is.
bool App::updateSun(Overlay& overlay, const desktop::Screen& screen, SunRefresh refresh) {
    KelvaneScene& scene = *overlay.scene;
    const std::optional<std::filesystem::path> picture = services.pictures.currentPicture(screen);
    if (refresh == SunRefresh::whenPictureChanged && picture == scene.desktopURL()) {
        return false;
    }
    scene.setDesktopURL(picture);
    overlay.window->setNeedsDisplayWhole();

    std::optional<core::Size> size;
    if (picture && isKelvaneWallpaper(*picture)) {
        size = services.pictures.imageSize(*picture);
    }
    // Another picture, a size that cannot be read and a size with a zero side all end in the else
    // branch. Clearing the image size there also makes applyWalk take the walk away.
    if (size && size->width > 0 && size->height > 0) {
        scene.setWallpaperName(picture->filename().string());
        scene.setDesktopImageSize(size);
        scene.setSun(kelvaneSunPosition(*size, screen.frame.size));
        scene.setShadeSun(true);
    } else {
        // The name stays: it only matters together with an image size.
        scene.setShadeSun(false);
        scene.setDesktopImageSize(std::nullopt);
    }
    return true;
}

void App::refreshWallpapers() {
    bool changed = false;
    for (Overlay& overlay : overlayList) {
        // |= evaluates its right side even when changed is already true; a short-circuiting ||
        // would skip the screens after the first change.
        changed |= updateSun(overlay, overlay.screen, SunRefresh::whenPictureChanged);
    }
    if (changed) {
        applyWalkSetting();
    }
    if (needsAnimation()) {
        wakeTimer();
    }
}

// The scenes get the season before applyWalkSetting, which asks each one whether it shows a tree.
void App::refreshChristmas() {
    const bool season = christmasSeason(services.now());
    for (Overlay& overlay : overlayList) {
        overlay.scene->setChristmas(season);
    }
    parts.saver->updatePreview(previewLook(weatherControl.options()));
    applyWalkSetting();
}

} // namespace kelvane
