// Output names from the compositor's xdg-output manager, asked on a queue of our own on GDK's
// connection, so that GDK's event handling never sees the answers.
#pragma once

#include "platform/desktop/gtk/MonitorNames.h"

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct zxdg_output_manager_v1;

namespace desktop {

class XdgOutputNames final : public MonitorNames {
public:
    explicit XdgOutputNames(GdkDisplay* display);
    ~XdgOutputNames() override;
    XdgOutputNames(const XdgOutputNames&) = delete;
    XdgOutputNames& operator=(const XdgOutputNames&) = delete;

    // Absent where the compositor has no xdg-output manager of version 2 (which names outputs).
    std::optional<std::string> connector(GdkMonitor* monitor) override;

private:
    static void announced(void* self, wl_registry* registry, uint32_t name, const char* interface,
                          uint32_t version);
    static void withdrawn(void*, wl_registry*, uint32_t) {}

    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    wl_registry* registry = nullptr;
    zxdg_output_manager_v1* manager = nullptr;
};

} // namespace desktop
