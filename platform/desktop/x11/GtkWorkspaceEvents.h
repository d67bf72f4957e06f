// Workspace notices on X11 and D-Bus: logind's PrepareForSleep on the system bus (optional),
// _NET_CURRENT_DESKTOP and _NET_ACTIVE_WINDOW on the root window, and local midnight.
#pragma once

#include "platform/desktop/WorkspaceEvents.h"

#include <gdk/gdk.h>
#include <gio/gio.h>

namespace desktop {

class GtkWorkspaceEvents final : public WorkspaceEvents {
public:
    explicit GtkWorkspaceEvents(GdkDisplay* display);
    ~GtkWorkspaceEvents() override;
    GtkWorkspaceEvents(const GtkWorkspaceEvents&) = delete;
    GtkWorkspaceEvents& operator=(const GtkWorkspaceEvents&) = delete;

    void setHandlers(WorkspaceHandlers handlers) override;

private:
    static GdkFilterReturn rootEvent(GdkXEvent* event, GdkEvent*, gpointer self);
    static void systemBusReady(GObject*, GAsyncResult* result, gpointer self);
    static void prepareForSleep(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                const gchar*, GVariant* parameters, gpointer self);
    static gboolean midnight(gpointer self);
    void armMidnight();
    void activeWindowChanged();
    // An unset handler is skipped, so notices that come before setHandlers are dropped.
    static void deliver(const std::function<void()>& handler);

    GdkDisplay* display;
    WorkspaceHandlers handlers;
    // Passed to g_bus_get, to end a request that is still pending at destruction.
    GCancellable* cancellable = nullptr;
    // Null until systemBusReady succeeds, and for good if there is no bus; this object owns the
    // reference from g_bus_get_finish.
    GDBusConnection* systemBus = nullptr;
    // Zero until the signal is subscribed; the destructor unsubscribes only when it is set.
    guint sleepSubscription = 0;
    // Zero while no timer is armed, as during the dayChanged handler.
    guint midnightTimer = 0;
    unsigned long currentDesktopAtom = 0;
    unsigned long activeWindowAtom = 0;
};

} // namespace desktop
