// What App is given to reach the desktop and the clock. The product passes the GTK/X11
// services, tests pass fakes.
#pragma once

#include "kelvane/app/control/WeatherSettings.h"
#include "kelvane/scene/CloudTexture.h"
#include "kelvane/scene/KelvaneScene.h"
#include "platform/core/Bundle.h"
#include "platform/core/DefaultsStore.h"
#include "platform/core/Error.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scheduler.h"
#include "platform/desktop/CompositorWatch.h"
#include "platform/desktop/Notifications.h"
#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/ScreenList.h"
#include "platform/desktop/TextAlert.h"
#include "platform/desktop/WorkspaceEvents.h"
#include "platform/desktop/pictures/DesktopPictures.h"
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
    desktop::Notifications& desktopNotifications;
    // A drawer for each new overlay; empty in tests, which look at windows rather than pixels.
    std::function<SceneDrawer()> makeSceneDrawer = {};
    // Shared by every scene; absent when the bundle's cloud picture cannot be loaded.
    std::shared_ptr<const CloudTexture> cloudTexture = {};
    // Where the application's own wallpapers are found.
    std::function<std::expected<core::Bundle, core::Error>()> bundle = core::Bundle::main;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
    // The status item in the panel's tray; empty where none can be made.
    std::function<std::unique_ptr<desktop::StatusItem>(desktop::StatusItemHandlers)>
        makeStatusItem = {};
    // Ends the main loop; termination follows.
    std::function<void()> quit = {};
    // Shows a modal alert and returns when it is closed; empty where none can be shown.
    std::function<void(const desktop::TextAlert&)> runAlert = {};
};

} // namespace kelvane
