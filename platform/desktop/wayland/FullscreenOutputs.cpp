/*
 * Works out which Wayland outputs a fullscreen window covers, from the compositor's
 * foreign-toplevel events. The registry announces the manager, the manager introduces a handle for
 * each window, and each handle gets a Toplevel entry. Output and state events fill only the
 * pending values; the event that closes a batch settles them and recomputes the covered set, as
 * does a window's closing. Everything happens in callbacks while display events are dispatched, so
 * nothing is known yet when the constructor returns.
 */
#include "platform/desktop/wayland/FullscreenOutputs.h"

#include "foreign-toplevel-client.h"
#include "platform/core/Log.h"

#include <cstring>
#include <gdk/gdkwayland.h>
#include <wayland-client.h>

namespace desktop {
namespace {

// The fullscreen state comes with version 2.
constexpr uint32_t fullscreenVersion = 2;

// The user data of one window handle, allocated in watch() and freed when the window closes or in
// the destructor. It points at an entry of toplevels, so that container must not move its elements
// when others are added or erased.
struct HandleContext {
    FullscreenOutputs* watch;
    FullscreenOutputs::Toplevel* toplevel;
};

FullscreenOutputs::Toplevel& toplevelOf(void* data) {
    return *static_cast<HandleContext*>(data)->toplevel;
}

void titled(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}
void identified(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}
void entered(void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
    toplevelOf(data).pendingOutputs.insert(output);
}
void left(void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
    toplevelOf(data).pendingOutputs.erase(output);
}
void stated(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
    // Each event lists all the states that hold, so a list without fullscreen means that it has
    // ended.
    bool fullscreen = false;
    const auto* state = static_cast<const uint32_t*>(states->data);
    // The array's size is in bytes: 8 bytes hold two states.
    for (std::size_t index = 0; index < states->size / sizeof(uint32_t); ++index) {
        fullscreen = fullscreen || state[index] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN;
    }
    toplevelOf(data).pendingFullscreen = fullscreen;
}
// Ends a batch of events. Taking over state and outputs together keeps listeners from seeing a
// half-told change.
void described(void* data, zwlr_foreign_toplevel_handle_v1*) {
    auto& toplevel = toplevelOf(data);
    toplevel.fullscreen = toplevel.pendingFullscreen;
    toplevel.outputs = toplevel.pendingOutputs;
    static_cast<HandleContext*>(data)->watch->toplevelChanged();
}
void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
    auto* context = static_cast<HandleContext*>(data);
    // Copied out first, as the context is gone before forget() is called.
    FullscreenOutputs* watch = context->watch;
    delete context;
    watch->forget(handle);
}
void parented(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

// libwayland calls these by position, so their order must match the events in the protocol.
constexpr zwlr_foreign_toplevel_handle_v1_listener handleListener{
    titled, identified, entered, left, stated, described, closed, parented};

void newToplevel(void* self, zwlr_foreign_toplevel_manager_v1*,
                 zwlr_foreign_toplevel_handle_v1* handle) {
    static_cast<FullscreenOutputs*>(self)->watch(handle);
}
void finished(void*, zwlr_foreign_toplevel_manager_v1*) {}

constexpr zwlr_foreign_toplevel_manager_v1_listener managerListener{newToplevel, finished};

} // namespace

FullscreenOutputs::FullscreenOutputs(GdkDisplay* display) {
    registry = wl_display_get_registry(gdk_wayland_display_get_wl_display(display));
    // Static because libwayland keeps the pointer and does not copy the listener.
    static constexpr wl_registry_listener registryListener{announced, withdrawn};
    wl_registry_add_listener(registry, &registryListener, this);
}

FullscreenOutputs::~FullscreenOutputs() {
    for (auto& [handle, toplevel] : toplevels) {
        // The context can be reached only through its handle, so it has to be fetched and freed
        // before the handle is destroyed.
        delete static_cast<HandleContext*>(
            wl_proxy_get_user_data(reinterpret_cast<wl_proxy*>(handle)));
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    }
    if (manager) {
        zwlr_foreign_toplevel_manager_v1_stop(manager);
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(manager));
    }
    wl_registry_destroy(registry);
}

void FullscreenOutputs::announced(void* self, wl_registry* registry, uint32_t name,
                                  const char* interface, uint32_t version) {
    auto* watch = static_cast<FullscreenOutputs*>(self);
    // An older manager is passed over, as it could never report fullscreen; covered then stays
    // empty. A second manager is ignored.
    if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0 &&
        version >= fullscreenVersion && !watch->manager) {
        watch->manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
            registry, name, &zwlr_foreign_toplevel_manager_v1_interface, fullscreenVersion));
        zwlr_foreign_toplevel_manager_v1_add_listener(watch->manager, &managerListener, watch);
    }
}

void FullscreenOutputs::watch(zwlr_foreign_toplevel_handle_v1* handle) {
    Toplevel& toplevel = toplevels[handle];
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener,
                                                 new HandleContext{this, &toplevel});
}

void FullscreenOutputs::forget(zwlr_foreign_toplevel_handle_v1* handle) {
    // Erased before the recount, so that a closed window's outputs no longer count.
    toplevels.erase(handle);
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
    toplevelChanged();
}

void FullscreenOutputs::toplevelChanged() {
    std::set<wl_output*> now;
    for (const auto& [handle, toplevel] : toplevels) {
        if (toplevel.fullscreen) {
            now.insert(toplevel.outputs.begin(), toplevel.outputs.end());
        }
    }
    // With two fullscreen windows on one output, closing either leaves the set unchanged and
    // nobody is told.
    if (now == covered) {
        return;
    }
    covered = std::move(now);
    core::logInfo(covered.empty() ? "No fullscreen window covers a screen now."
                                  : "A fullscreen window covers a screen; the weather beneath it "
                                    "pauses.");
    listeners.tellAll();
}

bool FullscreenOutputs::covers(GdkMonitor* monitor) const {
    // A null monitor, or one of another backend, has no wl_output to look up and counts as
    // uncovered.
    return monitor && GDK_IS_WAYLAND_MONITOR(monitor) &&
           covered.contains(gdk_wayland_monitor_get_wl_output(monitor));
}

} // namespace desktop
