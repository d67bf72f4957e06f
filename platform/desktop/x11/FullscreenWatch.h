// Where other programs' fullscreen windows (a video, a game) cover the screen, from the
// window manager's client list and each client's _NET_WM_STATE, with a notice to every
// listener when that changes. An overlay beneath such a window cannot be seen, so it need
// not draw.
#pragma once

#include "platform/core/Listeners.h"

#include <functional>
#include <gdk/gdk.h>
#include <vector>

namespace desktop {

class FullscreenWatch {
public:
    using ListenerId = core::Listeners::Id;

    explicit FullscreenWatch(GdkDisplay* display);
    ~FullscreenWatch();
    FullscreenWatch(const FullscreenWatch&) = delete;
    FullscreenWatch& operator=(const FullscreenWatch&) = delete;

    // Whether one viewable fullscreen window covers the whole area (root pixels).
    bool covers(const GdkRectangle& area) const;
    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId listener);

private:
    static GdkFilterReturn serverEvent(GdkXEvent* event, GdkEvent*, gpointer self);
    static gboolean updateSoon(gpointer self);
    void scheduleUpdate();
    void update();
    std::vector<unsigned long> clients() const;
    void watch(unsigned long client);
    bool isShownFullscreen(unsigned long client) const;
    bool rootArea(unsigned long client, GdkRectangle& area) const;

    GdkDisplay* display;
    unsigned long clientListAtom;
    unsigned long stateAtom;
    unsigned long fullscreenAtom;
    unsigned long hiddenAtom;
    std::vector<unsigned long> watched;
    std::vector<GdkRectangle> fullscreenAreas;
    guint pendingUpdate = 0;
    core::Listeners listeners;
};

} // namespace desktop
