/*
 * The constructor binds the output manager in one blocking roundtrip; connector then makes a
 * short-lived output object for a monitor, waits for its name in another roundtrip and stores it
 * on the GdkMonitor. A new proxy inherits the queue of the proxy that made it, so registry,
 * manager and output objects all deliver to the private queue, which is dispatched only by the
 * roundtrips here.
 */
#include "platform/desktop/wayland/XdgOutputNames.h"

#include "xdg-output-unstable-v1-client-protocol.h"

#include <cstring>
#include <gdk/gdkwayland.h>
#include <wayland-client.h>

namespace desktop {
namespace {

// The name arrives in version 2 and later.
constexpr uint32_t namedVersion = 2;
constexpr const char* nameKey = "kelvane-output-name";

void position(void*, zxdg_output_v1*, int32_t, int32_t) {}
void size(void*, zxdg_output_v1*, int32_t, int32_t) {}
void done(void*, zxdg_output_v1*) {}
// Data points at the optional in connector's frame. The text is copied because it belongs to the
// event and does not outlive the callback.
void named(void* data, zxdg_output_v1*, const char* name) {
    *static_cast<std::optional<std::string>*>(data) = std::string(name);
}
void described(void*, zxdg_output_v1*, const char*) {}

constexpr zxdg_output_v1_listener outputListener{position, size, done, named, described};

} // namespace

XdgOutputNames::XdgOutputNames(GdkDisplay* gdkDisplay)
    : display(gdk_wayland_display_get_wl_display(gdkDisplay)) {
    queue = wl_display_create_queue(display);
    // The queue is set on a wrapper, so GDK's own display proxy keeps its queue. The registry is
    // born on the private queue, leaving no moment in which its first events could land on GDK's.
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    static constexpr wl_registry_listener registryListener{announced, withdrawn};
    wl_registry_add_listener(registry, &registryListener, this);
    // The existing globals have been announced when this returns, so the manager is bound by then
    // if the compositor offers a suitable one.
    wl_display_roundtrip_queue(display, queue);
}

// Proxies go before the queue they are attached to. The display stays open, as it is GDK's.
XdgOutputNames::~XdgOutputNames() {
    if (manager) {
        zxdg_output_manager_v1_destroy(manager);
    }
    wl_registry_destroy(registry);
    wl_event_queue_destroy(queue);
}

void XdgOutputNames::announced(void* self, wl_registry* registry, uint32_t name,
                               const char* interface, uint32_t version) {
    auto* names = static_cast<XdgOutputNames*>(self);
    // An offer of version 1 is passed over; an offer of 3 is still bound as 2. The first suitable
    // manager is kept.
    if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 &&
        version >= namedVersion && !names->manager) {
        names->manager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, namedVersion));
    }
}

// Asked once per monitor and kept on it: each question makes the compositor announce the
// output's details anew, which GDK would take for a change of monitors.
std::optional<std::string> XdgOutputNames::connector(GdkMonitor* monitor) {
    if (!manager || !GDK_IS_WAYLAND_MONITOR(monitor)) {
        return std::nullopt;
    }
    if (const auto* known =
            static_cast<const char*>(g_object_get_data(G_OBJECT(monitor), nameKey))) {
        return std::string(known);
    }
    std::optional<std::string> name;
    zxdg_output_v1* output =
        zxdg_output_manager_v1_get_xdg_output(manager, gdk_wayland_monitor_get_wl_output(monitor));
    zxdg_output_v1_add_listener(output, &outputListener, &name);
    wl_display_roundtrip_queue(display, queue);
    // Destroyed before the local name goes out of scope, so no later event can write to it.
    zxdg_output_v1_destroy(output);
    // Only an answer is stored; without one the next call asks again. The copy is freed along with
    // the monitor.
    if (name) {
        g_object_set_data_full(G_OBJECT(monitor), nameKey, g_strdup(name->c_str()), g_free);
    }
    return name;
}

} // namespace desktop
