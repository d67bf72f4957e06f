/*
 * Turns X11 root-window property changes, a logind signal and a local timer into calls of the
 * stored handlers. The constructor starts all three sources with this object as their bare user
 * data, so the destructor has to stop each one. The bus connection arrives later through an
 * asynchronous callback, which then subscribes to the signal. The timer fires once and is armed
 * anew after each midnight.
 */
#include "platform/desktop/x11/GtkWorkspaceEvents.h"

#include "platform/core/Log.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <string>

namespace desktop {
namespace {

// A little past midnight, so that the new day has begun whatever the clock's rounding.
constexpr double midnightMarginSeconds = 1;

// Adding a calendar day, not 24 hours, keeps the result right when a clock change makes the day 23
// or 25 hours long. The conversion to guint drops the fraction, and the margin outweighs that: at
// 23:59:50.4 the 9.6 seconds left become 10.6, then 10, which ends at 00:00:00.4.
guint secondsUntilNextMidnight() {
    GDateTime* now = g_date_time_new_now_local();
    GDateTime* today = g_date_time_new_local(g_date_time_get_year(now), g_date_time_get_month(now),
                                             g_date_time_get_day_of_month(now), 0, 0, 0);
    GDateTime* tomorrow = g_date_time_add_days(today, 1);
    const double seconds = double(g_date_time_difference(tomorrow, now)) / G_TIME_SPAN_SECOND;
    g_date_time_unref(tomorrow);
    g_date_time_unref(today);
    g_date_time_unref(now);
    return guint(std::max(seconds, 0.0) + midnightMarginSeconds);
}

} // namespace

GtkWorkspaceEvents::GtkWorkspaceEvents(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    currentDesktopAtom = XInternAtom(xDisplay, "_NET_CURRENT_DESKTOP", False);
    activeWindowAtom = XInternAtom(xDisplay, "_NET_ACTIVE_WINDOW", False);
    GdkWindow* root = gdk_get_default_root_window();
    // Setting events replaces the mask, so the bits already selected on the root window are
    // carried over.
    gdk_window_set_events(root,
                          GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(root, rootEvent, this);

    cancellable = g_cancellable_new();
    g_bus_get(G_BUS_TYPE_SYSTEM, cancellable, systemBusReady, this);
    armMidnight();
}

GtkWorkspaceEvents::~GtkWorkspaceEvents() {
    gdk_window_remove_filter(gdk_get_default_root_window(), rootEvent, this);
    // A g_bus_get still under way now finishes with G_IO_ERROR_CANCELLED, on which systemBusReady
    // returns without touching the destroyed object.
    g_cancellable_cancel(cancellable);
    g_clear_object(&cancellable);
    if (systemBus && sleepSubscription != 0) {
        g_dbus_connection_signal_unsubscribe(systemBus, sleepSubscription);
    }
    g_clear_object(&systemBus);
    g_clear_handle_id(&midnightTimer, g_source_remove);
}

void GtkWorkspaceEvents::setHandlers(WorkspaceHandlers newHandlers) {
    handlers = std::move(newHandlers);
}

void GtkWorkspaceEvents::deliver(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

// Each path returns GDK_FILTER_CONTINUE, so GDK still handles the event itself.
GdkFilterReturn GtkWorkspaceEvents::rootEvent(GdkXEvent* xEvent, GdkEvent*, gpointer self) {
    auto* events = static_cast<GtkWorkspaceEvents*>(self);
    const auto* event = static_cast<const XEvent*>(xEvent);
    if (event->type != PropertyNotify) {
        return GDK_FILTER_CONTINUE;
    }
    if (event->xproperty.atom == events->currentDesktopAtom) {
        deliver(events->handlers.workspaceChanged);
    } else if (event->xproperty.atom == events->activeWindowAtom) {
        events->activeWindowChanged();
    }
    return GDK_FILTER_CONTINUE;
}

// Activation means the window manager made one of this program's own windows active.
void GtkWorkspaceEvents::activeWindowChanged() {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(xDisplay, GDK_WINDOW_XID(gdk_get_default_root_window()),
                                          activeWindowAtom, 0, 1, False, XA_WINDOW, &actualType,
                                          &actualFormat, &count, &remaining, &data);
    Window active = None;
    if (status == Success && data && actualFormat == 32 && count == 1) {
        // Xlib returns format 32 items as longs, whatever the size of a long, so the data can be
        // read as a Window.
        active = *reinterpret_cast<Window*>(data);
    }
    if (data) {
        XFree(data);
    }
    // The lookup finds only windows that GDK knows in this process, so another program's active
    // window gives null and no notice.
    if (active != None && gdk_x11_window_lookup_for_display(display, active)) {
        deliver(handlers.activated);
    }
}

// Sleep notices are optional: without a system bus or logind the program runs on without.
void GtkWorkspaceEvents::systemBusReady(GObject*, GAsyncResult* result, gpointer self) {
    GError* error = nullptr;
    GDBusConnection* connection = g_bus_get_finish(result, &error);
    if (!connection) {
        if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
            core::logInfo(std::string("No system bus, so no wake-from-suspend notices: ") +
                          error->message);
        }
        g_error_free(error);
        return;
    }
    // self is used only from here on, since a cancelled request may outlive the object.
    auto* events = static_cast<GtkWorkspaceEvents*>(self);
    events->systemBus = connection;
    events->sleepSubscription = g_dbus_connection_signal_subscribe(
        connection, "org.freedesktop.login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
        "/org/freedesktop/login1", nullptr, G_DBUS_SIGNAL_FLAGS_NONE, prepareForSleep, events,
        nullptr);
}

void GtkWorkspaceEvents::prepareForSleep(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                         const gchar*, GVariant* parameters, gpointer self) {
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) {
        return;
    }
    gboolean goingToSleep = TRUE;
    // The b format writes a whole gboolean, which is an int, so a C++ bool would be too small.
    g_variant_get(parameters, "(b)", &goingToSleep);
    // logind sends true before the suspend and false after waking, and only the latter is passed
    // on.
    if (!goingToSleep) {
        deliver(static_cast<GtkWorkspaceEvents*>(self)->handlers.resumed);
    }
}

void GtkWorkspaceEvents::armMidnight() {
    midnightTimer = g_timeout_add_seconds(secondsUntilNextMidnight(), midnight, this);
}

gboolean GtkWorkspaceEvents::midnight(gpointer self) {
    auto* events = static_cast<GtkWorkspaceEvents*>(self);
    // This source ends with the return value below, so its id is dropped before armMidnight stores
    // the next one.
    events->midnightTimer = 0;
    deliver(events->handlers.dayChanged);
    events->armMidnight();
    return G_SOURCE_REMOVE;
}

} // namespace desktop
