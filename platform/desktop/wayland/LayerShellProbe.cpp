/*
 * Connects, lets the registry announce the compositor's globals, and boils them down to one flag.
 * The flag is a local of the probing function, written by the callback during the roundtrip, and
 * the registry is destroyed before that function returns.
 */
#include "platform/desktop/wayland/LayerShellProbe.h"

#include <cstdlib>
#include <cstring>
#include <wayland-client.h>

namespace desktop {
namespace {

void announced(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener registryListener{announced, withdrawn};

} // namespace

WaylandOffer probeWaylandLayerShell() {
    // A compositor handing over a socket (WAYLAND_SOCKET) means it for GTK's one connection.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (name == nullptr || *name == '\0') {
        return WaylandOffer::noDisplay;
    }
    wl_display* display = wl_display_connect(name);
    if (display == nullptr) {
        return WaylandOffer::noDisplay;
    }
    bool layerShell = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &layerShell);
    // The compositor sends its globals before it answers the roundtrip, so the flag is final here.
    // A negative result means the connection failed, and an unset flag would then prove nothing.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) {
        return WaylandOffer::noDisplay;
    }
    return layerShell ? WaylandOffer::layerShell : WaylandOffer::noLayerShell;
}

} // namespace desktop
