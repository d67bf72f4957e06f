// Which outputs a fullscreen window of another program covers, from a wlroots compositor's
// foreign-toplevel manager; where the compositor has none, no output ever counts as covered.
#pragma once

#include "platform/core/Listeners.h"

#include <gdk/gdk.h>
#include <map>
#include <set>

struct wl_output;
struct wl_registry;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace desktop {

class FullscreenOutputs {
public:
    using ListenerId = core::Listeners::Id;

    // Listens on GDK's connection; the answers come with GDK's own events.
    explicit FullscreenOutputs(GdkDisplay* display);
    ~FullscreenOutputs();
    FullscreenOutputs(const FullscreenOutputs&) = delete;
    FullscreenOutputs& operator=(const FullscreenOutputs&) = delete;

    bool covers(GdkMonitor* monitor) const;
    // Told whenever the covered outputs change.
    ListenerId addListener(std::function<void()> listener) {
        return listeners.add(std::move(listener));
    }
    void removeListener(ListenerId listener) { listeners.remove(listener); }

    // A window as the compositor last described it; the next description is collected apart
    // until its done event.
    struct Toplevel {
        bool fullscreen = false;
        std::set<wl_output*> outputs;
        bool pendingFullscreen = false;
        std::set<wl_output*> pendingOutputs;
    };
    void toplevelChanged();
    void forget(zwlr_foreign_toplevel_handle_v1* handle);
    void watch(zwlr_foreign_toplevel_handle_v1* handle);

private:
    static void announced(void* self, wl_registry* registry, uint32_t name, const char* interface,
                          uint32_t version);
    static void withdrawn(void*, wl_registry*, uint32_t) {}

    wl_registry* registry = nullptr;
    zwlr_foreign_toplevel_manager_v1* manager = nullptr;
    std::map<zwlr_foreign_toplevel_handle_v1*, Toplevel> toplevels;
    std::set<wl_output*> covered;
    core::Listeners listeners;
};

} // namespace desktop
