// The scene in saver mode, as the screen saver and Kelvane's preview show it: the saver
// wallpaper swaying slowly, the sun shaded by passing clouds, snow without end, the
// travellers the walk settings ask for and the drifting clock.
#pragma once

#include "kelvane/scene/CloudTexture.h"
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/KelvaneWalk.h"
#include "kelvane/scene/drawing/ClockText.h"
#include "kelvane/scene/drawing/WalkSprites.h"
#include "kelvane/shared/KelvaneWalkSettings.h"
#include "platform/core/Bundle.h"

#include <memory>
#include <optional>

namespace kelvane {

// What the saver scene is drawn from; any of it may be missing, and the scene then snows
// without that picture.
struct SaverPictures {
    std::optional<core::Bundle> wallpapers;
    std::shared_ptr<const CloudTexture> clouds;
    std::shared_ptr<const WalkSprites> walk;

    static SaverPictures of(const core::Bundle& bundle);
};

class SaverScene {
public:
    // Snowing from the start, with the settings' travellers and clock.
    SaverScene(SaverPictures pictures, core::Size size, std::shared_ptr<core::RandomSource> random,
               const KelvaneWalkSettings& settings);

    KelvaneScene& scene() { return *weather; }
    const KelvaneScene& scene() const { return *weather; }
    const KelvaneWalkSettings& settings() const { return current; }
    ClockLanguage clockLanguage() const;

    // A new size may call for another wallpaper (portrait or landscape).
    void resize(core::Size size);
    void apply(const KelvaneWalkSettings& settings);

private:
    void chooseWallpaper();

    SaverPictures pictures;
    std::unique_ptr<KelvaneScene> weather;
    std::shared_ptr<KelvaneWalk> walk; // the scene's walk, while there is one
    KelvaneWalkSettings current;
};

} // namespace kelvane
