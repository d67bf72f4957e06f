/*
 * Gathers the facts that chooseDisplayBackend decides on, then restricts GDK to the backend it
 * names. This has to happen before GDK opens a display, since the restriction has no effect on one
 * already open.
 */
#include "platform/desktop/gtk/DisplayStart.h"

#include "platform/core/Log.h"
#include "platform/desktop/wayland/LayerShellProbe.h"

#include <gdk/gdk.h>

namespace desktop {
namespace {

DisplaySituation currentSituation() {
    DisplaySituation situation;
    if (const char* requested = g_getenv("GDK_BACKEND")) {
        situation.requestedBackend = requested;
    }
    situation.wayland = probeWaylandLayerShell();
    const char* xDisplay = g_getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no X display.
    situation.xDisplay = xDisplay != nullptr && *xDisplay != '\0';
    return situation;
}

} // namespace

std::expected<DisplayBackend, DisplayRefusal> prepareDisplayBackend() {
    const auto backend = chooseDisplayBackend(currentSituation());
    // A refusal goes back to the caller with the environment and GDK left untouched.
    if (!backend) {
        return backend;
    }
    // Programs started from here choose for themselves again.
    g_unsetenv("GDK_BACKEND");
    if (*backend == DisplayBackend::wayland) {
        gdk_set_allowed_backends("wayland");
        core::logInfo("Drawing on the Wayland compositor's layer shell.");
    } else {
        gdk_set_allowed_backends("x11");
        core::logInfo("Drawing on the X display.");
    }
    return backend;
}

} // namespace desktop
