/*
 * Sends and receives named signals with an optional text over the session bus, using one
 * connection opened in the constructor. post emits a signal; observe subscribes deliver, which
 * unpacks the text and calls the stored observer. When the connection could not be opened, both
 * return without doing anything, so an observer passed in then is dropped.
 */
#include "platform/desktop/bus/BusNotifications.h"

#include "platform/core/Log.h"

namespace desktop {
namespace {

void deliver(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
             GVariant* parameters, gpointer observer) {
    std::optional<std::string> object;
    // Anything but one string (another program's signal of the same name) carries no text.
    if (g_variant_is_of_type(parameters, G_VARIANT_TYPE("(s)"))) {
        const gchar* text = nullptr;
        // The &s format borrows the string from parameters, so it is copied into object before the
        // observer runs.
        g_variant_get(parameters, "(&s)", &text);
        object = text;
    }
    (*static_cast<DistributedNotifications::Observer*>(observer))(object);
}

} // namespace

BusNotifications::BusNotifications(std::string objectPath, std::string interfaceName)
    : path(std::move(objectPath)), interface(std::move(interfaceName)) {
    GError* error = nullptr;
    connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!connection) {
        core::logWarning(std::string("No session bus; notifications are off: ") +
                         (error ? error->message : "unknown error"));
        g_clear_error(&error);
    }
}

BusNotifications::~BusNotifications() {
    // Subscriptions hold pointers into observers, so they are removed while those elements still
    // exist.
    for (const guint subscription : subscriptions) {
        g_dbus_connection_signal_unsubscribe(connection, subscription);
    }
    g_clear_object(&connection);
}

void BusNotifications::post(std::string_view name, const std::optional<std::string>& object) {
    if (!connection) {
        return;
    }
    // Without an object the signal carries no arguments, which deliver reports as an empty
    // optional; the emit call takes over the floating variant.
    GVariant* parameters = object ? g_variant_new("(s)", object->c_str()) : nullptr;
    GError* error = nullptr;
    if (!g_dbus_connection_emit_signal(connection, nullptr, path.c_str(), interface.c_str(),
                                       std::string(name).c_str(), parameters, &error)) {
        core::logWarning("Could not post " + std::string(name) + ": " + error->message);
        g_clear_error(&error);
    }
    // Sent at once, not when the main loop next gets round to it.
    g_dbus_connection_flush_sync(connection, nullptr, nullptr);
}

void BusNotifications::observe(std::string_view name, Observer observer) {
    if (!connection) {
        return;
    }
    // GDBus gets this element's address as user data, so it must not move while subscribed.
    Observer& kept = observers.emplace_back(std::move(observer));
    subscriptions.push_back(g_dbus_connection_signal_subscribe(
        connection, nullptr, interface.c_str(), std::string(name).c_str(), path.c_str(), nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE, deliver, &kept, nullptr));
}

} // namespace desktop
