/*
 * Plays the panel's side of the tray protocol in the same process as the item under test. A
 * watcher owns the well-known name on a private bus connection and notes where the item
 * registered; the helpers then use that connection to read the item's properties and menu layout.
 * Both sides are served by one thread, so every wait has to keep the main loop turning. The order
 * matters: the watcher must be detected before the item is made, and the item must have registered
 * before it is queried.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/status/IndicatorStatusItem.h"
#include "platform/desktop/status/TrayPresence.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace desktop {
namespace {

constexpr const char* watcherInterface = R"(
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  </interface>
</node>)";

// A minimal panel host: owns the watcher name on its own bus connection and remembers who
// registered an item.
class NotifierWatcher {
public:
    // Opens a separate connection instead of the process-wide shared one, so the watcher has a bus
    // name of its own and its calls to the item really cross the bus.
    NotifierWatcher() {
        GError* error = nullptr;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        EXPECT_NE(address, nullptr);
        connection = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        g_free(address);
        EXPECT_NE(connection, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(watcherInterface, nullptr);
        static const GDBusInterfaceVTable table{
            &NotifierWatcher::methodCalled, &NotifierWatcher::propertyRead, nullptr, {}};
        // The object is exported before the name is requested, so a client that sees the name
        // appear finds the object already in place. The raw pointer to this watcher goes along as
        // user data, which is why the destructor must unregister it.
        registration =
            g_dbus_connection_register_object(connection, "/StatusNotifierWatcher",
                                              node->interfaces[0], &table, this, nullptr, nullptr);
        g_dbus_node_info_unref(node);
        ownership = g_bus_own_name_on_connection(connection, "org.kde.StatusNotifierWatcher",
                                                 G_BUS_NAME_OWNER_FLAGS_NONE, nullptr, nullptr,
                                                 nullptr, nullptr);
    }
    // Undoes the constructor backwards: the name goes first, so clients see the watcher leave,
    // then the object, and the connection they both depend on last.
    ~NotifierWatcher() {
        g_bus_unown_name(ownership);
        g_dbus_connection_unregister_object(connection, registration);
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
    }

    GDBusConnection* connection = nullptr;
    // The registering item's bus name and its object path.
    std::optional<std::pair<std::string, std::string>> item;

private:
    // GDBus calls this from the main loop for every method of the interface. Only an item's
    // registration is recorded, a later one replacing the earlier; a host's registration is merely
    // acknowledged.
    static void methodCalled(GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
                             const gchar* method, GVariant* parameters,
                             GDBusMethodInvocation* invocation, gpointer self) {
        auto* watcher = static_cast<NotifierWatcher*>(self);
        if (std::string(method) == "RegisterStatusNotifierItem") {
            const gchar* service = nullptr;
            g_variant_get(parameters, "(&s)", &service);
            // Items name either their object path (with the sender as bus name) or a bus name.
            const std::string given = service;
            // Two examples: "/some/path" sent by ":1.42" is stored as (":1.42", "/some/path"),
            // while "org.example.Item" is stored as ("org.example.Item", "/StatusNotifierItem").
            watcher->item = given.starts_with('/')
                                ? std::pair(std::string(sender), given)
                                : std::pair(given, std::string("/StatusNotifierItem"));
        }
        // Every call gets an empty reply, without which the caller would wait until its timeout.
        // The reply also consumes the invocation.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
    // Reports a host as present although no host has to register first. The list of items is the
    // fallthrough case and stays empty even after an item has registered; tests read the item
    // member instead.
    static GVariant* propertyRead(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                  const gchar* name, GError**, gpointer) {
        const std::string property = name;
        if (property == "IsStatusNotifierHostRegistered") {
            return g_variant_new_boolean(TRUE);
        }
        if (property == "ProtocolVersion") {
            return g_variant_new_int32(0);
        }
        return g_variant_new_strv(nullptr, 0);
    }

    guint registration = 0;
    guint ownership = 0;
};

// Returns on success and on timeout alike, so callers must check the condition again afterwards.
// Iterations do not block, and the 1 ms sleep keeps the loop from spinning; a blocking iteration
// could sit past the deadline when no event arrives. The clock counts microseconds, so 3000 ms
// becomes 3,000,000.
void runMainLoopUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    const gint64 deadline = g_get_monotonic_time() + timeoutMilliseconds * 1000;
    while (!done() && g_get_monotonic_time() < deadline) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(1000);
    }
}

// Asynchronous, with the main loop running: the item answers from this same thread.
GVariant* call(GDBusConnection* connection, const std::string& name, const std::string& path,
               const char* interface, const char* method, GVariant* parameters) {
    // Lives on this stack frame and is filled in by the callback, so the wait below lasts 3000 ms,
    // longer than the call's own 2000 ms timeout: an unanswered call then ends with an error
    // message in the callback.
    struct Answer {
        bool done = false;
        GVariant* reply = nullptr;
        std::string error;
    } answer;
    g_dbus_connection_call(
        connection, name.c_str(), path.c_str(), interface, method, parameters, nullptr,
        G_DBUS_CALL_FLAGS_NONE, 2000, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            auto* pending = static_cast<Answer*>(data);
            GError* error = nullptr;
            pending->reply =
                g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
            if (error) {
                pending->error = error->message;
                g_error_free(error);
            }
            pending->done = true;
        },
        &answer);
    runMainLoopUntil([&] { return answer.done; }, 3000);
    // A failed call is reported here and returned as null, so callers only need to stop early.
    // Otherwise the caller owns the reply and must unref it.
    EXPECT_NE(answer.reply, nullptr) << method << ": " << answer.error;
    return answer.reply;
}

// Get wraps its result in a variant, which is unpacked first. Object paths are accepted besides
// strings because the menu's location is read through here too. A failed call or a value of
// another type gives an empty string.
std::string stringProperty(GDBusConnection* connection,
                           const std::pair<std::string, std::string>& item, const char* property) {
    GVariant* reply = call(connection, item.first, item.second, "org.freedesktop.DBus.Properties",
                           "Get", g_variant_new("(ss)", "org.kde.StatusNotifierItem", property));
    if (!reply) {
        return {};
    }
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    // The text is copied into a std::string before the unrefs below release the memory it came
    // from.
    std::string text = g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ||
                               g_variant_is_of_type(value, G_VARIANT_TYPE_OBJECT_PATH)
                           ? g_variant_get_string(value, nullptr)
                           : "";
    g_variant_unref(value);
    g_variant_unref(reply);
    return text;
}

struct ExportedEntry {
    std::string label;
    bool visible;
};

// The top level of the exported menu, as a panel host reads it.
std::vector<ExportedEntry> exportedMenu(GDBusConnection* connection, const std::string& name,
                                        const std::string& path) {
    // An empty list of names asks for all properties. The call below starts at the root entry, id
    // 0, and goes one level deep, so submenus are not fetched.
    const gchar* noProperties[] = {nullptr};
    GVariant* reply = call(connection, name, path, "com.canonical.dbusmenu", "GetLayout",
                           g_variant_new("(ii^as)", 0, 1, noProperties));
    std::vector<ExportedEntry> entries;
    if (!reply) {
        return entries;
    }
    // The reply holds a revision and then the layout, and the layout holds an id, the properties
    // and the children; hence index 1 here and index 2 next.
    GVariant* layout = g_variant_get_child_value(reply, 1);
    GVariant* children = g_variant_get_child_value(layout, 2);
    for (gsize index = 0; index < g_variant_n_children(children); ++index) {
        GVariant* boxed = g_variant_get_child_value(children, index);
        GVariant* child = g_variant_get_variant(boxed);
        GVariant* properties = g_variant_get_child_value(child, 1);
        // These defaults stand when a key is absent from the dictionary, since a failed lookup
        // leaves its target untouched. An entry without "visible" therefore counts as visible.
        const gchar* label = "";
        gboolean visible = TRUE;
        g_variant_lookup(properties, "label", "&s", &label);
        g_variant_lookup(properties, "visible", "b", &visible);
        // The label still points into the properties, so it has to be copied into the entry before
        // they are released.
        entries.push_back({label, visible != FALSE});
        g_variant_unref(properties);
        g_variant_unref(child);
        g_variant_unref(boxed);
    }
    g_variant_unref(children);
    g_variant_unref(layout);
    g_variant_unref(reply);
    return entries;
}

// With a StatusNotifierWatcher on the bus, as on most panels, the item registers itself and
// exports its icon and menu over D-Bus.
TEST(IndicatorStatusItemWithWatcher, RegistersItsIconAndExportsTheMenu) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "needs a display";
    NotifierWatcher watcher;
    // Owning a name completes asynchronously, so detection is retried while the loop runs; the
    // assertion after it catches a timeout.
    runMainLoopUntil([] { return detectTrayPresence() == TrayPresence::statusNotifierHost; }, 3000);
    ASSERT_EQ(detectTrayPresence(), TrayPresence::statusNotifierHost);

    core::testing::TemporaryFolder folder;
    IndicatorStatusItem item({"local.kelvane.watchertest", "Kelvane", folder / "icons"}, {});
    core::MenuItem permission = core::commandItem("Permission …", "requestDockAccess");
    item.setMenu({core::commandItem("Snow", "snowNow"), permission});
    item.setVisibility("requestDockAccess", core::Visibility::hidden);
    runMainLoopUntil([&] { return watcher.item.has_value(); }, 5000);
    ASSERT_TRUE(watcher.item.has_value()) << "the item never registered";

    EXPECT_EQ(stringProperty(watcher.connection, *watcher.item, "IconName"), "kelvane-snowflake");
    EXPECT_EQ(stringProperty(watcher.connection, *watcher.item, "IconThemePath"),
              (folder / "icons").string());
    EXPECT_EQ(stringProperty(watcher.connection, *watcher.item, "Title"), "Kelvane");
    const std::string menuPath = stringProperty(watcher.connection, *watcher.item, "Menu");
    ASSERT_FALSE(menuPath.empty());

    std::vector<ExportedEntry> entries;
    runMainLoopUntil(
        [&] {
            // Each poll sends a fresh request and runs the main loop again inside this one.
            // Polling goes on until the second entry reads as hidden, because an earlier layout
            // may not show that yet.
            entries = exportedMenu(watcher.connection, watcher.item->first, menuPath);
            return entries.size() == 2 && !entries[1].visible;
        },
        3000);
    // Must be fatal: after a timeout the vector may be empty, and the checks below index into it.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].label, "Snow");
    EXPECT_TRUE(entries[0].visible);
    EXPECT_EQ(entries[1].label, "Permission …");
    EXPECT_FALSE(entries[1].visible);
}

} // namespace
} // namespace desktop
