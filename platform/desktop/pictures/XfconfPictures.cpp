/*
 * Answers which picture a monitor shows from a cache, and refreshes that cache through
 * asynchronous D-Bus calls so that the caller does not wait. A reading returns the last known
 * answer and may start a call; the reply updates the entry and runs the changed callback if the
 * picture differs. Readings made before the session bus is connected leave entries behind, which
 * are asked for on connection. Destruction cancels what is pending, and cancelled callbacks leave
 * the object alone.
 */
#include "platform/desktop/pictures/XfconfPictures.h"

#include "platform/core/Log.h"
#include "platform/desktop/pictures/FileUri.h"

#include <gio/gio.h>

namespace desktop {
namespace {

constexpr const char* channel = "xfce4-desktop";
// Long enough for a busy daemon, short enough that a hung one is given up on before the next
// five-second poll asks again.
constexpr int replyTimeoutMilliseconds = 2000;
// Answers younger than this are reused, so that a poll following a change costs no call.
constexpr std::int64_t freshForMicroseconds = 1'000'000;

std::string propertyOf(const std::string& monitorName) {
    return "/backdrop/screen0/monitor" + monitorName + "/workspace0/last-image";
}

// Travels with one D-Bus call and is freed by its callback. It holds its own copy of the property
// name, while the owner is a plain pointer that must not be used after a cancellation.
struct Call {
    XfconfPictures* owner;
    std::string property;
};

} // namespace

XfconfPictures::XfconfPictures(std::string name)
    : busName(std::move(name)), cancellable(g_cancellable_new()) {
    g_bus_get(
        G_BUS_TYPE_SESSION, cancellable,
        [](GObject*, GAsyncResult* result, gpointer data) {
            GError* error = nullptr;
            GDBusConnection* connection = g_bus_get_finish(result, &error);
            if (!connection) {
                // Cancellation comes from the destructor, so the object may be gone by now and the
                // data pointer stays unused on this path.
                if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
                    core::logWarning(std::string("No session bus for xfconf: ") + error->message);
                }
                g_error_free(error);
                return;
            }
            static_cast<XfconfPictures*>(data)->connected(connection);
        },
        this);
}

XfconfPictures::~XfconfPictures() {
    // Callbacks still pending then end as cancelled and do not touch the destroyed object.
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
    if (bus) {
        g_object_unref(bus);
    }
}

void XfconfPictures::connected(GDBusConnection* connection) {
    // Takes over the reference that g_bus_get_finish returned; the destructor gives it back.
    bus = connection;
    // What was read before the bus was there is asked for now.
    for (const auto& [property, known] : properties) {
        // The entry exists already, so the lookup inside ask inserts nothing while the map is
        // being walked.
        ask(property);
    }
}

std::optional<std::filesystem::path> XfconfPictures::picture(const std::string& monitorName) {
    const std::string property = propertyOf(monitorName);
    Property& known = properties[property];
    // One call per property at a time, and none while the answer is fresh: after an answer at 10.0
    // s, a reading at 10.4 s starts no call and one at 11.0 s does.
    if (!known.asking &&
        g_get_monotonic_time() - known.answeredAtMicroseconds >= freshForMicroseconds) {
        ask(property);
    }
    // The answer known so far, even if a call has just been started; its result is there for a
    // later reading.
    return known.picture;
}

void XfconfPictures::ask(const std::string& property) {
    if (!bus) {
        return; // still connecting; the next poll asks
    }
    // Set only when a call really goes out, since just an answer clears it again and picture
    // starts no call while it is set.
    properties[property].asking = true;
    g_dbus_connection_call(
        bus, busName.c_str(), "/org/xfce/Xfconf", "org.xfce.Xfconf", "GetProperty",
        g_variant_new("(ss)", channel, property.c_str()), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, replyTimeoutMilliseconds, cancellable,
        [](GObject* connection, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Call> call(static_cast<Call*>(data));
            GError* error = nullptr;
            GVariant* reply =
                g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &error);
            if (!reply) {
                // Both kinds are noted before the error is freed, as the choice of answer below
                // still needs them.
                const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
                const bool timedOut = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT);
                if (!cancelled) {
                    call->owner->reportFailure(error);
                }
                g_error_free(error);
                if (timedOut) {
                    // A busy daemon: the last answer stands until it says otherwise.
                    call->owner->answered(call->property,
                                          call->owner->properties[call->property].picture);
                } else if (!cancelled) {
                    // No such property or no daemon at all: no picture.
                    call->owner->answered(call->property, std::nullopt);
                }
                return;
            }
            GVariant* value = nullptr;
            g_variant_get(reply, "(v)", &value);
            std::optional<std::filesystem::path> picture;
            // A value of any other type counts as no picture.
            if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING)) {
                // Converted before the value is released, because the string belongs to it.
                picture = pathFromUri(g_variant_get_string(value, nullptr));
            }
            g_variant_unref(value);
            g_variant_unref(reply);
            call->owner->answered(call->property, std::move(picture));
        },
        new Call{this, property});
}

// Said once: the poll asks every few seconds.
void XfconfPictures::reportFailure(const GError* error) {
    // Null when the error did not come from the other side of the bus; g_strcmp0 and g_free both
    // accept that.
    gchar* remoteError = g_dbus_error_get_remote_error(error);
    const bool missingProperty =
        g_strcmp0(remoteError, "org.xfce.Xfconf.Error.PropertyNotFound") == 0;
    g_free(remoteError);
    // A property that is not set is an ordinary answer and neither logs nor uses up the one
    // warning.
    if (!missingProperty && !failureReported) {
        failureReported = true;
        core::logWarning(std::string("Could not ask xfconf for the desktop picture: ") +
                         error->message);
    }
}

void XfconfPictures::answered(const std::string& property,
                              std::optional<std::filesystem::path> picture) {
    Property& known = properties[property];
    // Flag and time are updated even when the picture is the same, so that the next call waits
    // until this answer is no longer fresh.
    known.asking = false;
    known.answeredAtMicroseconds = g_get_monotonic_time();
    if (known.picture == picture) {
        return;
    }
    known.picture = std::move(picture);
    if (changed) {
        // Runs once the entry is complete, so a callback that reads the picture again gets the new
        // one without starting another call.
        changed();
    }
}

} // namespace desktop
