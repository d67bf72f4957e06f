// Whether the X server's screen saver has blanked the screens, from the screen-saver
// extension, with a notice to every listener when that changes.
#pragma once

#include "platform/core/Listeners.h"

#include <functional>
#include <gdk/gdk.h>

namespace desktop {

class ScreenBlanking {
public:
    using ListenerId = core::Listeners::Id;

    explicit ScreenBlanking(GdkDisplay* display);
    ~ScreenBlanking();
    ScreenBlanking(const ScreenBlanking&) = delete;
    ScreenBlanking& operator=(const ScreenBlanking&) = delete;

    bool isBlanked() const { return blanked; }
    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId listener);

private:
    static GdkFilterReturn serverEvent(GdkXEvent* event, GdkEvent*, gpointer self);

    GdkDisplay* display;
    int eventBase = -1;
    bool blanked = false;
    core::Listeners listeners;
};

} // namespace desktop
