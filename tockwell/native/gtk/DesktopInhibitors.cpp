/*
 * Asks the desktop portal, GNOME's session manager and logind to keep the machine from suspending
 * or going idle. Each acquire() connects to a bus, makes one blocking Inhibit call and wraps the
 * answer in a lock object whose destruction gives the lock back. The portal and GNOME locks are
 * undone by a second call, so they keep their bus connection; logind's lock is a file descriptor
 * and needs no connection afterwards. Failures are returned as text.
 */
#include "tockwell/native/gtk/DesktopInhibitors.h"

#include "platform/core/Log.h"
#include "tockwell/native/ProductIdentity.h"
#include "tockwell/native/gtk/BusCall.h"

#include <gio/gunixfdlist.h>
#include <unistd.h>

namespace tockwell {
namespace {

constexpr const char* inhibitReason = "An alarm is set";
// The portal's and GNOME's flags: suspending and going idle.
constexpr guint32 suspendAndIdleFlags = 4 | 8;

constexpr BusMethod portalInhibit{"org.freedesktop.portal.Desktop",
                                  "/org/freedesktop/portal/desktop",
                                  "org.freedesktop.portal.Inhibit", "Inhibit"};
constexpr BusMethod gnomeInhibit{"org.gnome.SessionManager", "/org/gnome/SessionManager",
                                 "org.gnome.SessionManager", "Inhibit"};
constexpr BusMethod logindInhibit{"org.freedesktop.login1", "/org/freedesktop/login1",
                                  "org.freedesktop.login1.Manager", "Inhibit"};

// Calls release on the bus when it goes; the service also drops it when the connection ends.
class BusLock final : public InhibitorLock {
public:
    // Takes over the caller's reference to the connection. Sinking the floating parameters keeps
    // them alive until the release call, which may come much later.
    BusLock(GDBusConnection* connection, BusMethod releaseMethod, GVariant* releaseParameters)
        : bus(connection), release(releaseMethod),
          parameters(g_variant_ref_sink(releaseParameters)) {}
    // Blocks until the service answers or the call times out. A failure can only be logged, as a
    // destructor has no one to report it to.
    ~BusLock() override {
        // A service that is no longer running holds no lock, so it is not started just to release
        // one.
        auto reply = callBus(bus, release, parameters, nullptr, ServiceStart::onlyIfRunning);
        if (reply) {
            g_variant_unref(*reply);
        } else {
            core::logWarning(std::string("cannot release the keep-awake lock: ") + reply.error());
        }
        g_variant_unref(parameters);
        g_object_unref(bus);
    }
    // A copy would release the lock and drop the references twice.
    BusLock(const BusLock&) = delete;
    BusLock& operator=(const BusLock&) = delete;

private:
    GDBusConnection* bus;
    BusMethod release;
    GVariant* parameters;
};

// logind's lock is the descriptor itself: closing it, or the process ending, releases it.
class DescriptorLock final : public InhibitorLock {
public:
    // Takes ownership of the descriptor, which must be a valid one.
    explicit DescriptorLock(int descriptor) : fd(descriptor) {}
    ~DescriptorLock() override { close(fd); }
    // A copy would close the same number twice, and by then it could belong to another file.
    DescriptorLock(const DescriptorLock&) = delete;
    DescriptorLock& operator=(const DescriptorLock&) = delete;

private:
    int fd;
};

class PortalInhibitor final : public InhibitorService {
public:
    std::string name() const override { return "desktop portal"; }
    // The answer is the path of a request object, and closing that object ends the lock. The
    // portal may be started by this call.
    std::expected<std::unique_ptr<InhibitorLock>, std::string> acquire() override {
        auto bus = connectBus(G_BUS_TYPE_SESSION);
        if (!bus) {
            return std::unexpected(bus.error());
        }
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        g_variant_builder_add(&options, "{sv}", "reason", g_variant_new_string(inhibitReason));
        // g_variant_new consumes the options builder, and the call consumes the floating tuple, so
        // neither needs freeing on either path.
        auto reply = callBus(*bus, portalInhibit,
                             g_variant_new("(sua{sv})", "", suspendAndIdleFlags, &options), "(o)",
                             ServiceStart::onDemand);
        if (!reply) {
            // No lock object has taken over the connection yet, so its reference is dropped here.
            g_object_unref(*bus);
            return std::unexpected(reply.error());
        }
        const gchar* handle = nullptr;
        // "&o" borrows the path from the reply, so it is copied into requestPath before the reply
        // is released.
        g_variant_get(*reply, "(&o)", &handle);
        GVariant* close = g_variant_new("()");
        const std::string requestPath = handle;
        g_variant_unref(*reply);
        auto lock = std::make_unique<RequestLock>(*bus, requestPath, close);
        return lock;
    }

private:
    // The portal's lock lasts until its request object is closed.
    class RequestLock final : public InhibitorLock {
    public:
        // BusMethod stores bare pointers, so the path must be this object's own member and not the
        // argument.
        RequestLock(GDBusConnection* connection, std::string requestPath, GVariant* parameters)
            : path(std::move(requestPath)),
              lock(connection,
                   BusMethod{"org.freedesktop.portal.Desktop", path.c_str(),
                             "org.freedesktop.portal.Request", "Close"},
                   parameters) {}

    private:
        // Must stay declared before the lock: it is then built first and destroyed last, and the
        // lock's destructor still reads its characters.
        std::string path;
        BusLock lock;
    };
};

class GnomeSessionInhibitor final : public InhibitorService {
public:
    std::string name() const override { return "GNOME session"; }
    // The answer is a number that names the lock: if Inhibit returns 7, destroying the lock calls
    // Uninhibit with 7. The session manager is asked only if it is already running, so other
    // desktops get an error here.
    std::expected<std::unique_ptr<InhibitorLock>, std::string> acquire() override {
        auto bus = connectBus(G_BUS_TYPE_SESSION);
        if (!bus) {
            return std::unexpected(bus.error());
        }
        auto reply = callBus(
            *bus, gnomeInhibit,
            g_variant_new("(susu)", bundleIdentifier, 0U, inhibitReason, suspendAndIdleFlags),
            "(u)", ServiceStart::onlyIfRunning);
        if (!reply) {
            g_object_unref(*bus);
            return std::unexpected(reply.error());
        }
        guint32 cookie = 0;
        g_variant_get(*reply, "(u)", &cookie);
        g_variant_unref(*reply);
        return std::make_unique<BusLock>(*bus,
                                         BusMethod{"org.gnome.SessionManager",
                                                   "/org/gnome/SessionManager",
                                                   "org.gnome.SessionManager", "Uninhibit"},
                                         g_variant_new("(u)", cookie));
    }
};

class LogindInhibitor final : public InhibitorService {
public:
    std::string name() const override { return "logind"; }
    // Uses GDBus directly instead of callBus, because the lock arrives as a file descriptor beside
    // the message.
    std::expected<std::unique_ptr<InhibitorLock>, std::string> acquire() override {
        auto bus = connectBus(G_BUS_TYPE_SYSTEM);
        if (!bus) {
            return std::unexpected(bus.error());
        }
        GError* error = nullptr;
        GUnixFDList* descriptors = nullptr;
        GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
            *bus, logindInhibit.name, logindInhibit.path, logindInhibit.interface,
            logindInhibit.method,
            g_variant_new("(ssss)", "idle:sleep", productName, inhibitReason, "block"),
            G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE, busCallTimeoutMilliseconds, nullptr,
            &descriptors, nullptr, &error);
        // Dropped on success and failure alike, since the descriptor alone holds the lock.
        g_object_unref(*bus);
        if (reply == nullptr) {
            return std::unexpected(busErrorText(error));
        }
        // The "h" value is not a descriptor but a position in the list sent along: 0 means the
        // first entry.
        gint32 index = 0;
        g_variant_get(reply, "(h)", &index);
        g_variant_unref(reply);
        // g_unix_fd_list_get returns a duplicate, which stays open when the list is released and
        // closes its own copy.
        const int descriptor =
            descriptors != nullptr ? g_unix_fd_list_get(descriptors, index, &error) : -1;
        g_clear_object(&descriptors);
        // Either the list gave an error, or the answer had no list at all and there is no error to
        // quote.
        if (descriptor < 0) {
            return std::unexpected(error != nullptr ? busErrorText(error)
                                                    : std::string("no lock in the answer"));
        }
        return std::make_unique<DescriptorLock>(descriptor);
    }
};

} // namespace

// Only creates the objects; no bus is contacted before acquire().
std::vector<std::unique_ptr<InhibitorService>> desktopInhibitors() {
    std::vector<std::unique_ptr<InhibitorService>> services;
    services.push_back(std::make_unique<PortalInhibitor>());
    services.push_back(std::make_unique<GnomeSessionInhibitor>());
    services.push_back(std::make_unique<LogindInhibitor>());
    return services;
}

} // namespace tockwell
