/*
 * Connects to the system bus without blocking and calls resumed when logind reports that a sleep
 * is over. The constructor starts the connection, onBus subscribes once it is there, and onSignal
 * filters the messages. Without a system bus the watch stays silent after one log line.
 */
#include "tockwell/native/gtk/ResumeWatch.h"

#include "platform/core/Log.h"

namespace tockwell {

ResumeWatch::ResumeWatch(std::function<void()> onResumed)
    : resumed(std::move(onResumed)), cancellable(g_cancellable_new()) {
    g_bus_get(G_BUS_TYPE_SYSTEM, cancellable, onBus, this);
}

ResumeWatch::~ResumeWatch() {
    // Makes a connection attempt still under way end in onBus with the cancelled error.
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    // Null when onBus never got a connection; there is no subscription then either.
    if (bus != nullptr) {
        g_dbus_connection_signal_unsubscribe(bus, subscription);
        g_object_unref(bus);
    }
}

void ResumeWatch::onBus(GObject*, GAsyncResult* result, gpointer self) {
    GError* error = nullptr;
    GDBusConnection* connection = g_bus_get_finish(result, &error);
    if (connection == nullptr) {
        // After a cancel the watch may already be destroyed, so this path must not touch self.
        if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
            core::logInfo(std::string("no system bus, so no word of resuming from suspend: ") +
                          error->message);
        }
        g_error_free(error);
        return;
    }
    auto* watch = static_cast<ResumeWatch*>(self);
    watch->bus = connection;
    watch->subscription = g_dbus_connection_signal_subscribe(
        connection, "org.freedesktop.login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
        "/org/freedesktop/login1", nullptr, G_DBUS_SIGNAL_FLAGS_NONE, onSignal, watch, nullptr);
}

void ResumeWatch::onSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer self) {
    // g_variant_get requires the value to match its format string, so other shapes are dropped
    // first.
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) {
        return;
    }
    gboolean sleeping = TRUE;
    g_variant_get(parameters, "(b)", &sleeping);
    if (!sleeping) {
        core::logInfo("the system has resumed from suspend");
        static_cast<ResumeWatch*>(self)->resumed();
    }
}

} // namespace tockwell
