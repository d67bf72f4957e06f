/*
 * Wraps GDBus's blocking calls so that failures arrive as text in a std::expected. connectBus
 * yields a connection whose reference the caller must drop, and callBus uses it for one call,
 * blocking the calling thread for at most the time-out.
 */
#include "tockwell/native/gtk/BusCall.h"

namespace tockwell {

std::string busErrorText(GError* error) {
    if (error == nullptr) {
        return "unknown error";
    }
    // Turns "GDBus.Error:org.example.Failed: no such lock" into "no such lock".
    g_dbus_error_strip_remote_error(error);
    // Copied before the error that owns the message is freed.
    std::string text = error->message;
    g_error_free(error);
    return text;
}

std::expected<GDBusConnection*, std::string> connectBus(GBusType type) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(type, nullptr, &error);
    if (bus == nullptr) {
        return std::unexpected(busErrorText(error));
    }
    return bus;
}

std::expected<GVariant*, std::string> callBus(GDBusConnection* bus, const BusMethod& method,
                                              GVariant* parameters, const char* replyType,
                                              ServiceStart start) {
    GError* error = nullptr;
    // With a reply type given, an answer of another type counts as an error, so callers can unpack
    // the reply without checking it. A null type accepts any answer.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, method.name, method.path, method.interface, method.method, parameters,
        replyType != nullptr ? G_VARIANT_TYPE(replyType) : nullptr,
        start == ServiceStart::onDemand ? G_DBUS_CALL_FLAGS_NONE : G_DBUS_CALL_FLAGS_NO_AUTO_START,
        busCallTimeoutMilliseconds, nullptr, &error);
    if (reply == nullptr) {
        return std::unexpected(busErrorText(error));
    }
    return reply;
}

} // namespace tockwell
