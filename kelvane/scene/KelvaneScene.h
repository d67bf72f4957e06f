// The weather of one screen: clouds, flakes, wind, sun shading and Dock snow, advanced by
// the animation timer and read by the drawing code. Platform-free; redisplay requests go out
// through a hook.
#pragma once

#include "kelvane/scene/Cloud.h"
#include "kelvane/scene/CloudTexture.h"
#include "kelvane/scene/DockSnowpack.h"
#include "kelvane/scene/Flake.h"
#include "kelvane/scene/ScenePicture.h"
#include "kelvane/scene/SceneWalk.h"
#include "kelvane/scene/WeatherOptions.h"
#include "platform/core/Geometry.h"
#include "platform/core/RandomSource.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kelvane {

enum class Precipitation { snow, cloudsOnly };
enum class ShowerLength { untilDeadline, continuous };

class KelvaneScene {
public:
    // Called with the part of the bounds that must be repainted.
    using NeedsDisplayHandler = std::function<void(const core::Rect&)>;

    // bounds: the view's bounds, origin normally (0, 0). christmas starts as the Christmas
    // season of the moment of creation.
    KelvaneScene(const core::Rect& bounds, std::shared_ptr<core::RandomSource> random);
    KelvaneScene(const KelvaneScene&) = delete;
    KelvaneScene& operator=(const KelvaneScene&) = delete;

    void setNeedsDisplayHandler(NeedsDisplayHandler handler);

    // Begins or extends a shower; existing clouds are reused, otherwise three new ones wait
    // left of the view.
    void start(Precipitation precipitation, double durationSeconds, ShowerLength length);
    // Ends the weather at once and clears everything, Dock snow included.
    void stop();
    // One step of the given length in seconds; ends by requesting a redraw. A negative or
    // non-finite step is ignored.
    void advance(double seconds);

    // Where a cloud is drawn, view points.
    core::Rect cloudFrame(const Cloud& cloud) const;

    // What the application writes.
    const core::Rect& bounds() const { return viewBounds; }
    void setBounds(const core::Rect& bounds); // repaints the whole view
    const WeatherOptions& options() const { return weather; }
    void setOptions(const WeatherOptions& options) { weather = options; }
    const std::shared_ptr<const ScenePicture>& background() const { return backgroundPicture; }
    void setBackground(std::shared_ptr<const ScenePicture> picture);
    bool movesSaverBackground() const { return saverPan; }
    void setMovesSaverBackground(bool pans) { saverPan = pans; }
    const std::string& wallpaperName() const { return wallpaper; }
    void setWallpaperName(std::string name) { wallpaper = std::move(name); }
    bool christmas() const { return christmasWanted; }
    void setChristmas(bool wanted); // repaints the whole view
    bool showsClock() const { return clockShown; }
    void setShowsClock(bool shows) { clockShown = shows; }
    const std::shared_ptr<SceneWalk>& walk() const { return walkAnimation; }
    void setWalk(std::shared_ptr<SceneWalk> walk); // repaints the whole view
    const std::optional<core::Size>& desktopImageSize() const { return desktopImage; }
    void setDesktopImageSize(std::optional<core::Size> size) { desktopImage = size; }
    const std::optional<std::filesystem::path>& desktopURL() const { return desktopFile; }
    void setDesktopURL(std::optional<std::filesystem::path> file) { desktopFile = std::move(file); }
    // The Dock's top surface in view coordinates; the zero rectangle when not on this screen.
    const core::Rect& dock() const { return dockFrame; }
    void setDock(const core::Rect& dock); // repaints the whole view when it changed
    bool shadeSun() const { return sunShaded; }
    void setShadeSun(bool shades) { sunShaded = shades; }
    // Fractions of the view's width and height, used when there is no background.
    core::Point sun() const { return sunPosition; }
    void setSun(core::Point position) { sunPosition = position; }
    // Shared by every scene; without it no cloud is drawn and the sun is never shaded.
    const std::shared_ptr<const CloudTexture>& cloudTexture() const { return texture; }
    void setCloudTexture(std::shared_ptr<const CloudTexture> cloudTexture) {
        texture = std::move(cloudTexture);
    }

    // What the simulation keeps.
    const std::vector<Flake>& flakes() const { return flakeList; }
    const std::vector<Cloud>& clouds() const { return cloudList; }
    double elapsed() const { return elapsedSeconds; }
    double deadline() const { return deadlineSeconds; }
    const DockSnowpack& dockSnow() const { return snowpack; }
    double shade() const { return shadeAmount; }
    bool snowfall() const { return snowing; }
    bool continuous() const { return endless; }
    double wind() const { return windSpeed; }
    double cloudTravel() const { return cloudSpeed; }

    // Derived.
    // The background's size, else the desktop picture's; none when neither exists.
    std::optional<core::Size> imageSize() const;
    bool showsTree() const;
    bool isWalking() const;
    bool animatesWalk() const;
    // Where the last step changed the walk, a little grown: the box of the desktop picture
    // the travellers were drawn in before it and are drawn in now (empty when none was
    // drawn), the lowest third of the picture without a walk that tells its box, the whole
    // view without a picture.
    core::Rect walkArea() const;
    bool hasDockSnow() const { return !snowpack.isEmpty(); }
    bool hasVisibleSnow() const;
    // Whether the animation timer must keep running for this scene.
    bool isActive() const;

private:
    void requestDisplay(const core::Rect& region) const;
    void requestWholeDisplay() const { requestDisplay(viewBounds); }
    double baseCloudWidth() const;
    core::Point sunFraction() const;
    void moveClouds(double seconds, bool running);
    void emitFlakes(Cloud& cloud, const core::Rect& frame, double seconds);
    void moveFlakes(double seconds);
    double shadeTarget() const;
    void requestStepDisplay(bool wasActive) const;

    core::Rect viewBounds;
    std::shared_ptr<core::RandomSource> randomSource;
    NeedsDisplayHandler needsDisplay;

    WeatherOptions weather;
    std::shared_ptr<const ScenePicture> backgroundPicture;
    bool saverPan = false;
    std::string wallpaper;
    bool christmasWanted = false;
    bool clockShown = false;
    std::shared_ptr<SceneWalk> walkAnimation;
    // Fractions of the picture: the travellers' box after the last step, and where that step
    // changed the walk.
    core::Rect walkShown;
    core::Rect walkChanged = SceneWalk::lowestThird;
    std::optional<core::Size> desktopImage;
    std::optional<std::filesystem::path> desktopFile;
    core::Rect dockFrame;
    bool sunShaded = false;
    core::Point sunPosition{0.92, 0.91};
    std::shared_ptr<const CloudTexture> texture;

    std::vector<Flake> flakeList;
    std::vector<Cloud> cloudList;
    double elapsedSeconds = 0;
    double deadlineSeconds = 0;
    DockSnowpack snowpack;
    double shadeAmount = 0;
    bool snowing = false;
    bool endless = false;
    double windSpeed = 0;
    double cloudSpeed = 0;
};

} // namespace kelvane
