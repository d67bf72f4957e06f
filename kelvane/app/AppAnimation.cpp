// App: the 60 Hz animation timer, which runs only while something moves.
#include "kelvane/app/App.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr double frameSeconds = 1.0 / 60.0;
// A longer pause (a hidden window, a busy main loop) is folded into one step of this length.
constexpr double longestStepSeconds = 0.1;

bool moves(const KelvaneScene& scene) {
    return scene.isActive() || scene.animatesWalk();
}

} // namespace

void App::wakeTimer() {
    if (timer != core::noTimer) {
        return;
    }
    lastTick = services.scheduler.monotonicSeconds();
    timer = services.scheduler.schedule(frameSeconds, core::Repeat::repeating, [this] { tick(); });
}

void App::tick() {
    // With only walkers moving, every second firing is skipped and its time folded into the
    // next step.
    if (!anySceneActive()) {
        const bool skippedLast = skipWalkFrame;
        skipWalkFrame = !skipWalkFrame;
        if (!skippedLast) {
            return;
        }
    }
    const double now = services.scheduler.monotonicSeconds();
    const double step = std::min(now - lastTick, longestStepSeconds);
    lastTick = now;
    for (Overlay& overlay : overlayList) {
        advanceOverlay(overlay, step);
    }
    sleepWhenIdle();
}

// Advances a showing, moving scene; a scene with nothing left to show leaves the screen.
void App::advanceOverlay(Overlay& overlay, double seconds) {
    KelvaneScene& scene = *overlay.scene;
    if (!moves(scene) || !overlay.window->isShowing()) {
        return;
    }
    overlay.repaint->step(seconds);
    parts.dock->refreshSnowWindow(scene);
    if (!scene.isActive() && !scene.isWalking() && !scene.showsTree() && !scene.hasVisibleSnow()) {
        overlay.window->orderOut();
    }
}

bool App::needsAnimation() const {
    return std::ranges::any_of(overlayList, [](const Overlay& overlay) {
        return moves(*overlay.scene) && overlay.window->isShowing();
    });
}

void App::sleepWhenIdle() {
    if (!needsAnimation()) {
        services.scheduler.cancel(timer);
        timer = core::noTimer;
    }
    weatherControl.dropPendingShowerUnlessAutomatic();
}

void App::occlusionChanged() {
    if (needsAnimation()) {
        wakeTimer();
    }
}

} // namespace kelvane
