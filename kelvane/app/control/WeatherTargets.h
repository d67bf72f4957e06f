// What weather control needs from the application: its overlay scenes, the Dock, the
// animation timer and the settings window's status line and automatic-weather checkbox.
#pragma once

#include "kelvane/app/control/WeatherSettings.h"
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/WeatherOptions.h"

#include <string>

namespace kelvane {

class WeatherTargets {
public:
    virtual ~WeatherTargets() = default;

    // Re-measures the Dock and starts tracking it for the shower about to begin.
    virtual void prepareDockForShower() = 0;
    // Starts the shower on every overlay scene, in order, with the same duration (not
    // continuous), and orders each overlay window front that is not visible.
    virtual void startShowers(Precipitation precipitation, double durationSeconds) = 0;
    // Stops every overlay scene and orders out its window unless it walks or shows the
    // tree; drops the Dock timer and orders out the Dock snow windows.
    virtual void stopShowers() = 0;
    virtual bool anySceneActive() const = 0;
    virtual bool anySceneHasVisibleSnow() const = 0;
    // Whether the Dock can be measured, without which no snow settles on it.
    virtual bool dockMeasurable() const = 0;
    // Whether weather drawn now can be seen: not while no compositing manager runs.
    virtual bool weatherVisible() const = 0;
    // Copies the options into every overlay scene and the preview scene.
    virtual void applyOptions(const WeatherOptions& options) = 0;
    // Starts the animation timer unless it runs.
    virtual void wakeAnimation() = 0;
    // Stops the animation timer when nothing moves any more.
    virtual void stopAnimationWhenIdle() = 0;
    virtual void showStatus(const std::string& text) = 0;
    // Mirrors the automatic mode in the settings window's checkbox.
    virtual void showAutomatic(OnOff automatic) = 0;
};

} // namespace kelvane
