/*
 * Reads the current screen-saver state once, then follows it through the X server's notify events.
 * A GDK filter compares each event's state with the stored one and tells the listeners only on a
 * difference. Without the extension no filter is installed and the state stays unblanked.
 */
#include "platform/desktop/x11/ScreenBlanking.h"

#include "platform/core/Log.h"

#include <X11/extensions/scrnsaver.h>
#include <gdk/gdkx.h>

namespace desktop {

ScreenBlanking::ScreenBlanking(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(xDisplay, &eventBase, &errorBase)) {
        core::logInfo("The X server has no screen-saver extension; blanking goes unnoticed.");
        // A negative base tells the destructor that no filter was added.
        eventBase = -1;
        return;
    }
    const Window root = GDK_WINDOW_XID(gdk_get_default_root_window());
    if (XScreenSaverInfo* info = XScreenSaverAllocInfo()) {
        if (XScreenSaverQueryInfo(xDisplay, root, info)) {
            blanked = info->state == ScreenSaverOn;
        }
        XFree(info);
    }
    XScreenSaverSelectInput(xDisplay, root, ScreenSaverNotifyMask);
    // A null window makes the filter see the events GDK receives before they are matched to a
    // window.
    gdk_window_add_filter(nullptr, serverEvent, this);
}

ScreenBlanking::~ScreenBlanking() {
    if (eventBase >= 0) {
        gdk_window_remove_filter(nullptr, serverEvent, this);
    }
}

ScreenBlanking::ListenerId ScreenBlanking::addListener(std::function<void()> listener) {
    return listeners.add(std::move(listener));
}

void ScreenBlanking::removeListener(ListenerId listener) {
    listeners.remove(listener);
}

GdkFilterReturn ScreenBlanking::serverEvent(GdkXEvent* xEvent, GdkEvent*, gpointer self) {
    auto* blanking = static_cast<ScreenBlanking*>(self);
    const auto* event = static_cast<const XEvent*>(xEvent);
    // The server assigns extension event numbers at run time, so the type is the base it reported
    // plus the event's offset.
    if (event->type != blanking->eventBase + ScreenSaverNotify) {
        return GDK_FILTER_CONTINUE;
    }
    const auto* notice = reinterpret_cast<const XScreenSaverNotifyEvent*>(event);
    const bool nowBlanked = notice->state == ScreenSaverOn;
    if (nowBlanked != blanking->blanked) {
        // Stored before the listeners run, so isBlanked already gives them the new state.
        blanking->blanked = nowBlanked;
        core::logInfo(nowBlanked ? "The screens are blanked; the weather pauses."
                                 : "The screens are back.");
        blanking->listeners.tellAll();
    }
    return GDK_FILTER_CONTINUE;
}

} // namespace desktop
