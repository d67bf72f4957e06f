/*
 * Sets up one KelvaneScene as a saver and keeps it for the object's whole life. The constructor
 * configures it, chooses the wallpaper and applies the settings before it starts the snow. Later
 * calls to resize() and apply() change the wallpaper, clock and travellers in place, without
 * starting the weather again.
 */
#include "kelvane/saver/SaverScene.h"

#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "kelvane/scene/drawing/DrawnWalk.h"
#include "platform/core/Log.h"

namespace kelvane {

SaverPictures SaverPictures::of(const core::Bundle& bundle) {
    return {bundle, sharedCloudTexture(bundle), WalkSprites::shared(bundle)};
}

SaverScene::SaverScene(SaverPictures saverPictures, core::Size size,
                       std::shared_ptr<core::RandomSource> random,
                       const KelvaneWalkSettings& settings)
    : pictures(std::move(saverPictures)),
      weather(std::make_unique<KelvaneScene>(core::Rect({0, 0}, size), std::move(random))) {
    weather->setMovesSaverBackground(true);
    weather->setShadeSun(true);
    weather->setCloudTexture(pictures.clouds);
    // Chooses by the scene's bounds, so it has to follow their setting here and in resize().
    chooseWallpaper();
    apply(settings);
    weather->start(Precipitation::snow, 0, ShowerLength::continuous);
}

ClockLanguage SaverScene::clockLanguage() const {
    // Every language but English gets the German clock.
    return current.language == Language::english ? ClockLanguage::english : ClockLanguage::german;
}

void SaverScene::resize(core::Size size) {
    // SaverProgram calls this before each frame, so an unchanged size must cost next to nothing.
    if (size == weather->bounds().size) {
        return;
    }
    weather->setBounds(core::Rect({0, 0}, size));
    chooseWallpaper();
}

// A wallpaper that cannot be loaded leaves the snow on black.
void SaverScene::chooseWallpaper() {
    const auto file = pictures.wallpapers
                          ? kelvaneSaverWallpaper(*pictures.wallpapers, weather->bounds().size)
                          : std::nullopt;
    const std::string name = file ? file->filename().string() : std::string();
    // A picture that failed to load has its name set but no background, so the next change of size
    // tries it again.
    if (name == weather->wallpaperName() && weather->background()) {
        return;
    }
    weather->setWallpaperName(name);
    // Cleared before loading, so that no early return below leaves the old picture under the new
    // name.
    weather->setBackground(nullptr);
    if (!file) {
        return;
    }
    auto picture = CairoPicture::load(*file);
    if (!picture) {
        core::logError("The saver's wallpaper cannot be loaded: " + picture.error().message);
        return;
    }
    weather->setBackground(*picture);
}

void SaverScene::apply(const KelvaneWalkSettings& settings) {
    current = settings;
    weather->setShowsClock(settings.clock);
    if (!settings.walk && !settings.sled) {
        walk.reset();
        weather->setWalk(nullptr);
        return;
    }
    // An existing walk is kept, so switching one traveller on or off does not replace it.
    if (!walk) {
        walk = std::make_shared<DrawnWalk>(pictures.walk);
        weather->setWalk(walk);
    }
    walk->setTravellers(settings.walk, settings.sled);
}

} // namespace kelvane
