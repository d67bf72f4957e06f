// App: one overlay per screen, rebuilt when the screens change, and the compositor that
// transparent overlays depend on.
#include "kelvane/app/App.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <map>

namespace kelvane {

void App::rebuildScreens() {
    parts.desklets->updateWindows();
    const bool wasActive = anySceneActive();

    std::vector<Overlay> previous = std::move(overlayList);
    overlayList.clear();
    std::map<std::string, std::size_t> previousByKey;
    for (std::size_t index = 0; index < previous.size(); ++index) {
        // the first of a repeated key wins
        previousByKey.emplace(previous[index].screen.displayKey, index);
    }

    std::vector<std::size_t> fresh;
    for (const desktop::Screen& screen : services.screens.screens()) {
        const auto found = previousByKey.find(screen.displayKey);
        if (found == previousByKey.end()) {
            fresh.push_back(overlayList.size());
            overlayList.push_back(makeOverlay(screen));
            continue;
        }
        Overlay overlay = std::move(previous[found->second]);
        previousByKey.erase(found);
        overlay.screen = screen;
        overlay.window->setFrame(screen.frame);
        overlay.repaint->setPixelsPerPoint(screen.scaleFactor);
        overlay.scene->setBounds(core::Rect(core::Point{}, screen.frame.size));
        updateSun(overlay, screen, SunRefresh::always);
        overlayList.push_back(std::move(overlay));
    }
    retireOverlays(previous);

    parts.dock->refreshGeometry();
    applyWalkSetting();
    if (wasActive && !fresh.empty()) {
        std::vector<Overlay*> freshOverlays;
        for (std::size_t index : fresh) {
            freshOverlays.push_back(&overlayList[index]);
        }
        continueShowerOn(freshOverlays);
    }
}

std::vector<std::string> App::overlayKeys() const {
    std::vector<std::string> keys;
    for (const Overlay& overlay : overlayList) {
        keys.push_back(overlay.screen.displayKey);
    }
    return keys;
}

Overlay App::makeOverlay(const desktop::Screen& screen) {
    Overlay overlay;
    overlay.screen = screen;
    overlay.scene = std::make_unique<KelvaneScene>(core::Rect(core::Point{}, screen.frame.size),
                                                   services.random);
    overlay.scene->setOptions(weatherControl.options());
    overlay.scene->setCloudTexture(services.cloudTexture);

    const KelvaneScene* scene = overlay.scene.get();
    desktop::OverlayHandlers handlers;
    if (services.makeSceneDrawer) {
        handlers.draw = [scene, draw = services.makeSceneDrawer()](
                            cairo_t* context, const core::Rect& dirty, double backingScale) {
            draw(context, *scene, dirty, backingScale);
        };
    }
    handlers.showingChanged = [this] { occlusionChanged(); };
    overlay.window = services.windows.makeOverlay(screen, std::move(handlers));

    overlay.repaint =
        std::make_unique<OverlayRepaint>(*overlay.scene, *overlay.window, screen.scaleFactor);
    updateSun(overlay, screen, SunRefresh::always);
    return overlay;
}

// Overlays whose screen is gone: their windows and Dock snow windows leave the screen.
void App::retireOverlays(std::vector<Overlay>& retired) {
    for (Overlay& overlay : retired) {
        if (!overlay.window) {
            continue; // taken over by a screen that is still there
        }
        overlay.window->orderOut();
        parts.dock->removeSnowWindow(*overlay.scene);
    }
    retired.clear();
}

// A screen plugged in during a shower joins it, with a duration of its own.
void App::continueShowerOn(std::vector<Overlay*>& fresh) {
    for (Overlay* overlay : fresh) {
        startShowerOn(*overlay, weatherControl.currentPrecipitation(),
                      weatherControl.drawShowerDuration());
    }
    parts.dock->startTracking();
    wakeTimer();
}

void App::compositorChanged() {
    reportCompositor();
    // A shower that waited for the compositor shows from now on.
    if (services.compositor.isComposited() && anySceneActive()) {
        message.show(weatherControl.showerStatus(weatherControl.currentPrecipitation()));
    }
    if (needsAnimation()) {
        wakeTimer();
    }
}

// Without a compositor transparent windows would show black, so the overlays stay hidden
// and the status line says why.
void App::reportCompositor() {
    const std::string missing =
        kelvaneText("Es läuft kein Compositing-Manager, daher bleibt das Winterwetter unsichtbar.",
                    "No compositing manager is running, so the winter weather stays invisible.");
    if (!services.compositor.isComposited()) {
        message.show(missing);
        notices.raise(UserNotice::noCompositor, missing);
    } else if (message.text() == missing) {
        message.show("");
    }
}

} // namespace kelvane
