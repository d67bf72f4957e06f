/*
 * Measures the docks at the bottom of the screens and shows the snow lying on them in small
 * windows of its own. A change reported by the probe, a timer tick or a request for access leads
 * to refreshGeometry(), which reports the state to the host and hands each overlay its dock.
 * distribute() stores the dock in the scene, and showSnow() then places, redraws or hides the snow
 * window. Snow windows and dock window ids are kept by scene address, so they must be dropped when
 * a scene goes. Without a host there are no overlays, and measuring does nothing.
 */
#include "kelvane/app/dock/DockSnow.h"

#include "kelvane/scene/DockSnowSurface.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

// The snow window reaches this far past each end of the dock, in points,
constexpr double sideMargin = 4;
// this far below the bottom of the dock's rounded top,
constexpr double belowMargin = 5;
// and this far above the dock's top edge.
constexpr double aboveMargin = 19;

std::string sizeText(const core::Rect& frame) {
    return std::to_string(std::lround(frame.width())) + " × " +
           std::to_string(std::lround(frame.height())) + " pt";
}

// The overlay window has to stay up while one of these holds, even when no snow is left to see.
bool needsOverlay(const KelvaneScene& scene) {
    return scene.hasVisibleSnow() || scene.isActive() || scene.isWalking() || scene.showsTree();
}

} // namespace

// Joins the sizes of the docks found, as in \"Dock size: 1000 × 64 pt, 800 × 48 pt\". If there are
// none, the text tells a missing dock from a display that cannot be read. Tone, access controls
// and tooltip depend on canMeasure alone, so a missing dock is not shown as a warning.
DockState dockState(const std::vector<std::optional<desktop::BottomDock>>& docks, bool canMeasure) {
    DockState state;
    std::string sizes;
    for (const auto& dock : docks) {
        if (dock) {
            sizes += (sizes.empty() ? "" : ", ") + sizeText(dock->frame);
        }
    }
    if (!sizes.empty()) {
        state.statusText = kelvaneText("Dock gemessen: ", "Dock size: ") + sizes;
    } else if (canMeasure) {
        state.statusText = kelvaneText("Kein sichtbares unteres Dock messbar.",
                                       "No visible bottom Dock to measure.");
    } else {
        state.statusText = kelvaneText("Dock-Schnee: kein Zugriff auf das X-Display.",
                                       "Dock snow needs access to the X display.");
    }
    state.tone = canMeasure ? DockStatusTone::secondary : DockStatusTone::warning;
    state.accessControls = canMeasure ? core::Visibility::hidden : core::Visibility::shown;
    state.toolTip = canMeasure ? "Kelvane"
                               : kelvaneText("Kelvane – Dock-Schnee: Freigabe fehlt",
                                             "Kelvane – Dock snow needs permission");
    return state;
}

DockSnow::DockSnow(desktop::DockProbe& dockProbe, desktop::DockSnowWindowFactory& windows,
                   core::Scheduler& timers, DockSnowView::Drawer snowDrawer)
    : probe(dockProbe), dockGeometry(dockProbe), windowFactory(windows), scheduler(timers),
      drawer(std::move(snowDrawer)) {
    // The handler captures this, so the destructor has to take it back before the object goes.
    probe.setChangedHandler([this] { refreshGeometry(); });
}

DockSnow::~DockSnow() {
    probe.setChangedHandler({});
    stopTimer();
}

void DockSnow::attach(DockHost* dockHost) {
    host = dockHost;
    if (!host) {
        // The scenes go with their host.
        stopTimer();
        // Both maps use scene addresses as keys, which mean nothing once the scenes are gone.
        dockSnowWindows.clear();
        dockWindows.clear();
    }
}

void DockSnow::refreshGeometry() {
    if (!host) {
        return;
    }
    std::vector<Overlay>& overlays = host->dockOverlays();
    // Built in the order of the overlays, because the loop below pairs docks[index] with
    // overlays[index].
    std::vector<desktop::Screen> screens;
    for (const Overlay& overlay : overlays) {
        screens.push_back(overlay.screen);
    }
    const auto docks = dockGeometry.frames(screens);
    host->showDockState(dockState(docks, probe.canMeasure()));
    for (std::size_t index = 0; index < overlays.size(); ++index) {
        distribute(overlays[index], docks[index]);
    }
}

// The scene gets the part of its screen's dock that its window covers, in its own
// coordinates; its windows follow what it then has to show.
void DockSnow::distribute(Overlay& overlay, const std::optional<desktop::BottomDock>& dock) {
    KelvaneScene& scene = *overlay.scene;
    const core::Rect windowFrame = overlay.window->frame();
    const core::Rect covered = dock ? dock->frame.intersection(windowFrame) : core::Rect();
    // Moves the dock from screen to window coordinates. With the window at x 1920 and y 0, a dock
    // at x 2200 and y 8 becomes x 280 and y 8. A dock outside the window counts as none.
    scene.setDock(covered.isEmpty() ? core::Rect()
                                    : covered.offsetBy(-windowFrame.minX(), -windowFrame.minY()));
    // Stored before showSnow(), which uses it to place the snow window relative to the dock.
    dockWindows[&scene] = dock ? dock->window : desktop::DockWindowId{};
    // The overlay has to come up first, since showSnow() hides the snow window while the overlay
    // is not showing.
    if (scene.hasVisibleSnow() && !overlay.window->isVisible()) {
        overlay.window->orderFront();
    }
    // The dock may have been raised above the snow since the last measurement.
    showSnow(scene, overlay, Restack::always);
    if (!needsOverlay(scene) && overlay.window->isVisible()) {
        overlay.window->orderOut();
    }
}

void DockSnow::refreshSnowWindow(const KelvaneScene& scene) {
    if (const Overlay* overlay = overlayOf(scene)) {
        // Restacks just when the snow window is hidden, so repeated refreshes do not keep raising
        // it. A scene that is not among the host's overlays is ignored.
        showSnow(scene, *overlay, Restack::whenHidden);
    }
}

void DockSnow::showSnow(const KelvaneScene& scene, const Overlay& overlay, Restack restack) {
    const auto existing = dockSnowWindows.find(&scene);
    if (!scene.hasVisibleSnow() || !overlay.window->isShowing()) {
        // The window is hidden but kept, so it can return without being made again.
        if (existing != dockSnowWindows.end()) {
            existing->second.window->orderOut();
        }
        return;
    }
    const core::Rect windowFrame = overlay.window->frame();
    // Undoes the shift made in distribute(), because the snow window is placed in screen
    // coordinates.
    const core::Rect dock = scene.dock().offsetBy(windowFrame.minX(), windowFrame.minY());
    const double radius = DockSnowSurface{dock}.radius();
    // Covers the rounded top of the dock plus the margins; y grows upwards. For a dock at x 2200
    // that is 1000 wide, with its top at y 72 and a radius of 16, this gives x 2196, width 1008, y
    // 51 and height 40. The upper edge is then 91, 19 above the dock.
    const core::Rect frame =
        core::Rect(dock.minX() - sideMargin, dock.maxY() - radius - belowMargin,
                   dock.width() + 2 * sideMargin, radius + belowMargin + aboveMargin)
            .integral();
    SnowWindow& snow = snowWindowFor(scene, frame);
    if (snow.window->frame() != frame) {
        snow.window->setFrame(frame);
    }
    // The view gets the dock relative to the snow window, and a redraw is requested just when
    // show() returns true.
    if (snow.view->show(scene, dock.offsetBy(-frame.minX(), -frame.minY()), frame.size)) {
        snow.window->setNeedsDisplay();
    }
    if (restack == Restack::always || !snow.window->isVisible()) {
        snow.window->orderFront(dockWindows[&scene]);
    }
}

// Returns the scene's window and makes it on first use. The frame matters just for a new window;
// showSnow() adjusts an existing one.
DockSnow::SnowWindow& DockSnow::snowWindowFor(const KelvaneScene& scene, const core::Rect& frame) {
    const auto existing = dockSnowWindows.find(&scene);
    if (existing != dockSnowWindows.end()) {
        return existing->second;
    }
    SnowWindow snow;
    snow.view = std::make_unique<DockSnowView>(drawer);
    // The draw handler keeps this plain pointer. The view lives on the heap, so it stays at the
    // same address when snow is moved into the map.
    const DockSnowView* view = snow.view.get();
    snow.window = windowFactory.makeDockSnowWindow(
        frame, desktop::DockSnowWindowHandlers{
                   .draw = [view](cairo_t* context) { view->draw(context); },
               });
    return dockSnowWindows.emplace(&scene, std::move(snow)).first->second;
}

// Has to happen before the scene's address can be used again, or a new scene could inherit the old
// window.
void DockSnow::removeSnowWindow(const KelvaneScene& scene) {
    dockSnowWindows.erase(&scene);
    dockWindows.erase(&scene);
}

void DockSnow::startTracking() {
    // A second call must not start another timer, as just one id is kept for cancelling.
    if (dockTimer != core::noTimer) {
        return;
    }
    dockTimer = scheduler.schedule(trackingIntervalSeconds, core::Repeat::repeating,
                                   [this] { trackingFired(); });
}

void DockSnow::trackingFired() {
    if (!host) {
        return;
    }
    const std::vector<Overlay>& overlays = host->dockOverlays();
    const auto any = [&](auto holds) {
        return std::ranges::any_of(overlays,
                                   [&](const Overlay& overlay) { return holds(*overlay.scene); });
    };
    // While a scene is active, every tick measures. Once the weather is calm but snow still lies
    // on a dock, one tick in pollsPerMeasurement does. With no dock snow left the timer stops
    // itself, and startTracking() has to start it again.
    if (any([](const KelvaneScene& scene) { return scene.isActive(); })) {
        refreshGeometry();
    } else if (!any([](const KelvaneScene& scene) { return scene.hasDockSnow(); })) {
        stopTimer();
    } else if (++dockPolls % pollsPerMeasurement == 0) {
        refreshGeometry();
    }
}

void DockSnow::stopTracking() {
    stopTimer();
    // Hides the windows but keeps them in the map for the next time snow is shown.
    for (auto& [scene, snow] : dockSnowWindows) {
        snow.window->orderOut();
    }
}

void DockSnow::stopTimer() {
    scheduler.cancel(dockTimer);
    // Clearing the id is what allows startTracking() to schedule again.
    dockTimer = core::noTimer;
}

// X11 lets every client of the display read the docks, so there is no permission to ask
// for: asking measures again, which shows whether the display can be reached now.
void DockSnow::requestAccess() {
    refreshGeometry();
}

// Finds the overlay by the address of its scene. The result points into the host's vector, so it
// must not be kept beyond a change to the overlays.
Overlay* DockSnow::overlayOf(const KelvaneScene& scene) const {
    if (!host) {
        return nullptr;
    }
    std::vector<Overlay>& overlays = host->dockOverlays();
    const auto found = std::ranges::find_if(
        overlays, [&](const Overlay& overlay) { return overlay.scene.get() == &scene; });
    return found == overlays.end() ? nullptr : &*found;
}

} // namespace kelvane
