/*
 * Sends desktop notifications over the session bus without making the caller wait. notify copies
 * the texts into a PendingNotice and asks for the bus, busReady sends the call, and replied takes
 * the answer. The notice travels as raw user data, and each callback takes it straight back into a
 * unique_ptr, so every early return frees it. All notices of one sender share its cancellable and
 * its failure flag.
 */
#include "platform/desktop/gtk/GioNotifications.h"

#include "platform/core/Log.h"

#include <gio/gio.h>

namespace desktop {
namespace {

constexpr int replyTimeoutMilliseconds = 5000;

// What one notification needs once the bus answers; owned by the pending call, and holding
// its own reference to the cancellable, which may outlive the sender.
struct PendingNotice {
    PendingNotice(std::string name, std::string summaryText, std::string bodyText,
                  std::shared_ptr<bool> failureFlag, GCancellable* cancel)
        : applicationName(std::move(name)), summary(std::move(summaryText)),
          body(std::move(bodyText)), failureLogged(std::move(failureFlag)),
          cancellable(G_CANCELLABLE(g_object_ref(cancel))) {}
    ~PendingNotice() { g_object_unref(cancellable); }
    PendingNotice(const PendingNotice&) = delete;
    PendingNotice& operator=(const PendingNotice&) = delete;

    std::string applicationName;
    std::string summary;
    std::string body;
    // Shared with the sender, so that the flag still exists when an answer comes after the sender
    // has gone.
    std::shared_ptr<bool> failureLogged;
    GCancellable* cancellable;
};

// Takes over the error and frees it in every case. Cancellation is not logged, since the sender's
// destructor causes it on purpose.
void reportFailure(PendingNotice& notice, GError* error) {
    if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) && !*notice.failureLogged) {
        *notice.failureLogged = true;
        core::logWarning(std::string("desktop notifications are unavailable: ") + error->message);
    }
    g_error_free(error);
}

void replied(GObject* connection, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingNotice> notice(static_cast<PendingNotice*>(data));
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, &error);
    if (!reply) {
        reportFailure(*notice, error);
        return;
    }
    g_variant_unref(reply);
}

void busReady(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingNotice> notice(static_cast<PendingNotice*>(data));
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_finish(result, &error);
    if (!bus) {
        reportFailure(*notice, error);
        return;
    }
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(1));
    // Building the tuple uses up both builders, and the call takes over the floating result, so
    // none of them is released here. The 0 replaces no earlier notification, and -1 leaves the
    // display time to the server.
    GVariant* parameters =
        g_variant_new("(susssasa{sv}i)", notice->applicationName.c_str(), 0u, "dialog-information",
                      notice->summary.c_str(), notice->body.c_str(), &actions, &hints, -1);
    // Read beforehand because the order in which arguments are evaluated is not fixed:
    // notice.release() could empty the pointer first.
    GCancellable* cancellable = notice->cancellable;
    g_dbus_connection_call(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                           "org.freedesktop.Notifications", "Notify", parameters,
                           G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, replyTimeoutMilliseconds,
                           cancellable, replied, notice.release());
    g_object_unref(bus);
}

} // namespace

GioNotifications::GioNotifications(std::string name)
    : applicationName(std::move(name)), cancellable(g_cancellable_new()) {}

GioNotifications::~GioNotifications() {
    // Pending calls still get their callbacks, with a cancelled error, and these free their
    // notices.
    g_cancellable_cancel(cancellable);
    g_object_unref(cancellable);
}

void GioNotifications::notify(const std::string& summary, const std::string& body) {
    // The texts must be UTF-8 on the bus; ours are, but a path in a body may not be.
    gchar* validSummary = g_utf8_make_valid(summary.c_str(), -1);
    gchar* validBody = g_utf8_make_valid(body.c_str(), -1);
    auto* notice =
        new PendingNotice(applicationName, validSummary, validBody, failureLogged, cancellable);
    g_free(validSummary);
    g_free(validBody);
    g_bus_get(G_BUS_TYPE_SESSION, cancellable, busReady, notice);
}

} // namespace desktop
