/*
 * Decides where a status icon can appear by asking the session bus first and the X server second.
 * Both checks answer false when they cannot be made, so detection ends in "none" rather than in an
 * error. The bus call is synchronous and can hold up the caller.
 */
#include "platform/desktop/status/TrayPresence.h"

#include "platform/core/Log.h"

#include <gdk/gdkx.h>
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <string>

namespace desktop {
namespace {

bool statusNotifierWatcherRuns() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        core::logWarning(std::string("no session bus for the status item: ") + error->message);
        g_error_free(error);
        return false;
    }
    // The question goes to the bus itself and not to the watcher, so asking does not start one. It
    // waits at most 1000 ms.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", "org.kde.StatusNotifierWatcher"),
        G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, &error);
    g_object_unref(bus);
    if (!reply) {
        core::logWarning(std::string("cannot ask the session bus for a tray: ") + error->message);
        g_error_free(error);
        return false;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

bool systemTrayOwned() {
    GdkDisplay* display = gdk_display_get_default();
    // Under Wayland there is no X selection to look at.
    if (!display || !GDK_IS_X11_DISPLAY(display)) {
        return false;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    // The selection is named per screen: screen 0 gives _NET_SYSTEM_TRAY_S0.
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(xDisplay));
    const Atom atom = XInternAtom(xDisplay, selection.c_str(), False);
    return XGetSelectionOwner(xDisplay, atom) != None;
}

} // namespace

TrayPresence detectTrayPresence() {
    if (statusNotifierWatcherRuns()) {
        return TrayPresence::statusNotifierHost;
    }
    if (systemTrayOwned()) {
        return TrayPresence::systemTray;
    }
    return TrayPresence::none;
}

} // namespace desktop
