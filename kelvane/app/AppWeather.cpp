// App: the scenes and windows as weather control sees them.
#include "kelvane/app/App.h"

#include <algorithm>

namespace kelvane {

// Refreshes the geometry before tracking begins. stopShowers() ends that tracking; startShowers()
// does not begin it, so a caller that wants the dock followed has to call this as well.
void App::prepareDockForShower() {
    parts.dock->refreshGeometry();
    parts.dock->startTracking();
}

void App::startShowers(Precipitation precipitation, double durationSeconds) {
    for (Overlay& overlay : overlayList) {
        startShowerOn(overlay, precipitation, durationSeconds);
    }
}

// Starts the scene whether or not its window is showing, but orders the window front only when
// hidden. A window kept up by a walk or a tree is therefore not raised a second time.
void App::startShowerOn(Overlay& overlay, Precipitation precipitation, double durationSeconds) {
    overlay.scene->start(precipitation, durationSeconds, ShowerLength::untilDeadline);
    if (!overlay.window->isVisible()) {
        overlay.window->orderFront();
    }
}

void App::stopShowers() {
    for (Overlay& overlay : overlayList) {
        overlay.scene->stop();
        // A scene that still walks or shows its tree keeps its window, since ordering it out would
        // hide those too.
        if (!overlay.scene->isWalking() && !overlay.scene->showsTree()) {
            overlay.window->orderOut();
        }
    }
    parts.dock->stopTracking();
}

bool App::anySceneActive() const {
    return std::ranges::any_of(overlayList,
                               [](const Overlay& overlay) { return overlay.scene->isActive(); });
}

bool App::anySceneHasVisibleSnow() const {
    return std::ranges::any_of(
        overlayList, [](const Overlay& overlay) { return overlay.scene->hasVisibleSnow(); });
}

void App::applyOptions(const WeatherOptions& options) {
    for (Overlay& overlay : overlayList) {
        overlay.scene->setOptions(options);
    }
    // The preview gets a look derived from the same options, once, however many screens there are.
    parts.saver->updatePreview(previewLook(options));
}

void App::showAutomatic(OnOff automatic) {
    parts.settings->showAutomatic(automatic);
}

} // namespace kelvane
