// App: the animation timer, which runs only while something moves: at 60 Hz while there is
// weather, at half that while only walkers move.
#include "kelvane/app/App.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr double frameSeconds = 1.0 / 60.0;
constexpr double walkFrameSeconds = 2 * frameSeconds;
// A longer pause (a hidden window, a busy main loop) is folded into one step of this length.
constexpr double longestStepSeconds = 0.1;

bool moves(const KelvaneScene& scene) {
    return scene.isActive() || scene.animatesWalk();
}

} // namespace

// A timer that runs at the other rate is replaced; the time since the last step still
// counts for the next one.
void App::wakeTimer() {
    const double interval = anySceneActive() ? frameSeconds : walkFrameSeconds;
    if (timer != core::noTimer && interval == timerInterval) {
        return;
    }
    if (timer == core::noTimer) {
        lastTick = services.scheduler.monotonicSeconds();
    }
    services.scheduler.cancel(timer);
    timerInterval = interval;
    timer = services.scheduler.schedule(interval, core::Repeat::repeating, [this] { tick(); });
}

void App::tick() {
    const double now = services.scheduler.monotonicSeconds();
    const double step = std::min(now - lastTick, longestStepSeconds);
    lastTick = now;
    for (Overlay& overlay : overlayList) {
        advanceOverlay(overlay, step);
    }
    sleepWhenIdle();
    if (timer != core::noTimer) {
        wakeTimer(); // the weather may have ended, leaving only walkers
    }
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
