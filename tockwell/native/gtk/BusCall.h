// One blocking D-Bus method call with a time-out; the error is D-Bus's own message without
// its remote-error prefix.
#pragma once

#include <expected>
#include <gio/gio.h>
#include <string>

namespace tockwell {

struct BusMethod {
    const char* name;
    const char* path;
    const char* interface;
    const char* method;
};

// Starting a service that is not running is this program's business only where the
// service is meant to start on demand.
enum class ServiceStart { onDemand, onlyIfRunning };

inline constexpr int busCallTimeoutMilliseconds = 3000;

// The bus of that type, or why there is none.
std::expected<GDBusConnection*, std::string> connectBus(GBusType type);

// The reply (owned by the caller), or why the call failed. Takes the parameters' floating
// reference.
std::expected<GVariant*, std::string> callBus(GDBusConnection* bus, const BusMethod& method,
                                              GVariant* parameters, const char* replyType,
                                              ServiceStart start);

// The GError's message for D-Bus, freeing the error.
std::string busErrorText(GError* error);

} // namespace tockwell
