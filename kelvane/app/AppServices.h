// What App is given to reach the desktop, the clock and the parts of the program that are
// wired in beside it. The product passes the GTK/X11 services, tests pass fakes.
#pragma once

#include "kelvane/app/control/WeatherSettings.h"
#include "kelvane/scene/CloudTexture.h"
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/SceneWalk.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Error.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scheduler.h"
#include "platform/desktop/CompositorWatch.h"
#include "platform/desktop/DesktopPictures.h"
#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/ScreenList.h"
#include "platform/desktop/WorkspaceEvents.h"
#include "platform/desktop/status/StatusItem.h"

#include <chrono>
#include <expected>
#include <functional>
#include <memory>

namespace kelvane {

// Paints a scene into its overlay window's context (the window's y-down points); dirty is in
// the scene's bottom-left, y-up points.
using SceneDrawer = std::function<void(cairo_t* context, const KelvaneScene& scene,
                                       const core::Rect& dirty, double backingScale)>;

struct AppServices {
    core::DefaultsStore& defaults;
    core::Scheduler& scheduler;
    std::shared_ptr<core::RandomSource> random;
    desktop::ScreenList& screens;
    desktop::WindowFactory& windows;
    desktop::DesktopPictures& pictures;
    desktop::WorkspaceEvents& workspace;
    desktop::CompositorWatch& compositor;
    // A drawer for each new overlay; empty in tests, which look at windows rather than pixels.
    std::function<SceneDrawer()> makeSceneDrawer = {};
    // Shared by every scene; absent when the bundle's cloud picture cannot be loaded.
    std::shared_ptr<const CloudTexture> cloudTexture = {};
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    // The status item in the panel's tray; empty where none can be made.
    std::function<std::unique_ptr<desktop::StatusItem>(desktop::StatusItemHandlers)>
        makeStatusItem = {};
    // Ends the main loop; termination follows.
    std::function<void()> quit = {};
};

enum class Travellers { walkers, sled, walkersAndSled };

// The parts of Kelvane that App drives but that are built on their own: each hook is called
// where the start-up sequence, the screen rebuild or the animation need that part, and an
// empty hook means the part is not in this build.
struct AppParts {
    std::function<void()> installTextDiagnostics;
    std::function<void()> syncSaverSettings;
    std::function<void()> makeSettings;
    std::function<void()> showSettings;
    std::function<void()> startDesklets;
    std::function<void()> updateDeskletWindows;
    // Registers the global shortcuts; fails when the key handler cannot be installed.
    std::function<std::expected<void, core::Error>()> installHotKeys;
    std::function<void()> removeHotKeys;
    std::function<std::expected<void, core::Error>()> installBundledSaver;
    // The Dock: re-measure it, track it during a shower, and one snow window per scene.
    std::function<void()> refreshDockGeometry;
    std::function<void()> startDockTracking;
    std::function<void()> stopDockTracking;
    std::function<void(const KelvaneScene&)> refreshDockSnowWindow;
    std::function<void(const KelvaneScene&)> removeDockSnowWindow;
    // The walker and sled: a new walk, and which travellers it sends.
    std::function<std::shared_ptr<SceneWalk>()> makeWalk;
    std::function<void(SceneWalk&, Travellers)> setTravellers;
    // The settings window's automatic-weather checkbox.
    std::function<void(OnOff automatic)> showAutomatic;
};

} // namespace kelvane
