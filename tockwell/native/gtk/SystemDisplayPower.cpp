#include "tockwell/native/gtk/SystemDisplayPower.h"

#include "platform/core/Log.h"
#include "platform/desktop/x11/DisplayWake.h"
#include "tockwell/native/gtk/BusCall.h"
#include "tockwell/native/gtk/DesktopInhibitors.h"

#include <gdk/gdk.h>
#include <vector>

namespace tockwell {
namespace {

// Each way of waking the screen: what it is called, and whether it worked or why not.
struct WakeWay {
    const char* name;
    std::expected<void, std::string> (*wake)();
};

std::expected<void, std::string> callScreenSaver(const BusMethod& method, GVariant* parameters) {
    auto bus = connectBus(G_BUS_TYPE_SESSION);
    if (!bus) {
        g_variant_unref(g_variant_ref_sink(parameters));
        return std::unexpected(bus.error());
    }
    // A screen saver that does not run has no screen to wake; starting one would not help.
    auto reply = callBus(*bus, method, parameters, nullptr, ServiceStart::onlyIfRunning);
    g_object_unref(*bus);
    if (!reply) {
        return std::unexpected(reply.error());
    }
    g_variant_unref(*reply);
    return {};
}

std::expected<void, std::string> wakeGnomeScreenSaver() {
    return callScreenSaver(
        {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "SetActive"},
        g_variant_new("(b)", FALSE));
}

std::expected<void, std::string> wakeFreedesktopScreenSaver() {
    return callScreenSaver({"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                            "org.freedesktop.ScreenSaver", "SimulateUserActivity"},
                           g_variant_new("()"));
}

// Under a Wayland session an X display is XWayland: resetting its screen saver wakes nothing.
std::expected<void, std::string> wakeX11Server() {
    const char* waylandDisplay = g_getenv("WAYLAND_DISPLAY");
    if (waylandDisplay != nullptr && *waylandDisplay != '\0') {
        return std::unexpected("this is a Wayland session");
    }
    return desktop::wakeDisplay(gdk_display_get_default());
}

constexpr WakeWay wakeWays[] = {
    {"GNOME screen saver", wakeGnomeScreenSaver},
    {"freedesktop screen saver", wakeFreedesktopScreenSaver},
    {"X11", wakeX11Server},
};

} // namespace

SystemDisplayPower::SystemDisplayPower() : keepAwake(desktopInhibitors()) {}

// Every way that applies is used: a desktop may offer more than one, and each wakes
// something the others may not.
std::expected<void, std::string> SystemDisplayPower::wakeDisplay() {
    std::string woken;
    std::string failures;
    for (const WakeWay& way : wakeWays) {
        auto outcome = way.wake();
        std::string& list = outcome ? woken : failures;
        list += (list.empty() ? "" : "; ") + std::string(way.name) +
                (outcome ? "" : ": " + outcome.error());
    }
    if (woken.empty()) {
        core::logWarning("nothing here can wake the screen: " + failures);
        return std::unexpected("nothing here can wake the screen (" + failures + ")");
    }
    core::logInfo("screen woken through " + woken);
    return {};
}

KeepAwakeStatus SystemDisplayPower::setKeepAwake(bool wanted) {
    return keepAwake.set(wanted);
}

} // namespace tockwell
