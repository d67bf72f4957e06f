// kelvane-wayland-click X Y [WIDTH HEIGHT]: moves a virtual pointer to the point (layout
// pixels, within a layout of WIDTH×HEIGHT, by default the two test outputs side by side) and
// clicks the left button there, as a person would.
#include "virtual-pointer-client.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

struct Globals {
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
    wl_seat* seat = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener registryListener{announced, withdrawn};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s X Y [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    const auto x = uint32_t(std::atoi(argv[1]));
    const auto y = uint32_t(std::atoi(argv[2]));
    const auto width = uint32_t(argc == 5 ? std::atoi(argv[3]) : 3200);
    const auto height = uint32_t(argc == 5 ? std::atoi(argv[4]) : 1080);
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        std::fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    // The compositor gives the window under the pointer its enter event after the motion; a
    // person's click, too, comes a moment after the hand has stopped.
    uint32_t time = 1;
    for (int step = 0; step < 2; ++step) {
        zwlr_virtual_pointer_v1_motion_absolute(pointer, time++, x, y, width, height);
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
        usleep(100000);
    }
    for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
        zwlr_virtual_pointer_v1_button(pointer, ++time, BTN_LEFT, state);
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_roundtrip(display);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
