// kelvane-notification-recorder: a notification service for tests. It owns
// org.freedesktop.Notifications on the session bus and prints one line per notification,
// "NOTIFY<tab>app<tab>summary<tab>body", until it is terminated. It prints "ready" once the
// name is its own.
#include <csignal>
#include <cstdio>
#include <gio/gio.h>
#include <glib-unix.h>

namespace {

constexpr const char* introspection = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg direction="in" type="s" name="app_name"/>
      <arg direction="in" type="u" name="replaces_id"/>
      <arg direction="in" type="s" name="app_icon"/>
      <arg direction="in" type="s" name="summary"/>
      <arg direction="in" type="s" name="body"/>
      <arg direction="in" type="as" name="actions"/>
      <arg direction="in" type="a{sv}" name="hints"/>
      <arg direction="in" type="i" name="expire_timeout"/>
      <arg direction="out" type="u" name="id"/>
    </method>
    <method name="GetCapabilities">
      <arg direction="out" type="as" name="capabilities"/>
    </method>
    <method name="GetServerInformation">
      <arg direction="out" type="s" name="name"/>
      <arg direction="out" type="s" name="vendor"/>
      <arg direction="out" type="s" name="version"/>
      <arg direction="out" type="s" name="spec_version"/>
    </method>
    <method name="CloseNotification">
      <arg direction="in" type="u" name="id"/>
    </method>
  </interface>
</node>)";

// Incremented before use, so the first notification is answered with 1 and the second with 2. The
// sender's replaces_id is not read, so a replacement gets a new id as well.
guint lastId = 0;

// Serves the whole interface. Every branch has to answer the invocation exactly once, since that
// both releases it and frees the caller from waiting for a reply.
void called(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
    if (g_strcmp0(method, "Notify") == 0) {
        const gchar* application = nullptr;
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        // The format must follow the "in" arguments of Notify in the XML, in order. "&s" borrows
        // the string from parameters instead of copying it, so the three pointers need no freeing
        // but must not be kept after this call. A nullptr skips that argument.
        g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &application, nullptr, nullptr, &summary,
                      &body, nullptr, nullptr, nullptr);
        std::printf("NOTIFY\t%s\t%s\t%s\n", application, summary, body);
        std::fflush(stdout);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", ++lastId));
    } else if (g_strcmp0(method, "GetCapabilities") == 0) {
        const gchar* capabilities[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else if (g_strcmp0(method, "GetServerInformation") == 0) {
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(ssss)", "recorder", "kelvane-tests", "1", "1.2"));
    } else {
        // CloseNotification ends up here, as GDBus itself rejects methods that the XML does not
        // declare. It has no "out" arguments, so a null value sends the empty reply.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

void acquired(GDBusConnection*, const gchar*, gpointer) {
    std::printf("ready\n");
    std::fflush(stdout);
}

// GDBus also calls this when the name could not be had in the first place, for instance because a
// running desktop's notification service holds it.
void lost(GDBusConnection*, const gchar*, gpointer loop) {
    std::fprintf(stderr, "kelvane-notification-recorder: the name is not ours\n");
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
}

gboolean quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    // Drops the signal source after its first run; the loop is already ending.
    return G_SOURCE_REMOVE;
}

} // namespace

int main() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        std::fprintf(stderr, "kelvane-notification-recorder: %s\n", error->message);
        return 1;
    }
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(introspection, nullptr);
    // The two null entries are the property getter and setter, which are not needed because the
    // XML declares no properties.
    const GDBusInterfaceVTable table{called, nullptr, nullptr, {}};
    // Registered before the name is requested, so a client that sees the name appear already finds
    // the object behind it.
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0],
                                      &table, nullptr, nullptr, nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    const guint owner =
        g_bus_own_name_on_connection(bus, "org.freedesktop.Notifications",
                                     G_BUS_NAME_OWNER_FLAGS_NONE, acquired, lost, loop, nullptr);
    // The signals arrive as ordinary loop callbacks, not in an asynchronous handler, which lets
    // quit call GLib freely and main go on to its cleanup.
    g_unix_signal_add(SIGTERM, quit, loop);
    g_unix_signal_add(SIGINT, quit, loop);
    g_main_loop_run(loop);
    g_bus_unown_name(owner);
    g_main_loop_unref(loop);
    g_dbus_node_info_unref(node);
    g_object_unref(bus);
    return 0;
}
