/*
 * Hides, restores and examines the windows of another process through the X server. Every call
 * looks the windows up afresh from the properties that the window manager and the programs
 * publish, and keeps nothing between calls. On a display that is not X11 a process counts as
 * hidden and the other two calls do nothing. Each method works inside an error trap, because a
 * window of another program can vanish at any moment.
 */
#include "platform/desktop/ApplicationWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <vector>

namespace desktop {
namespace {

// Reads at most 4096 items. Xlib delivers items of format 32 as C longs, even where a long has 64
// bits, hence the cast. A property that is absent or has another type gives an empty list.
std::vector<unsigned long> longProperty(Display* xDisplay, Window window, const char* name,
                                        Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(xDisplay, window, XInternAtom(xDisplay, name, False), 0, 4096, False,
                           type, &actualType, &actualFormat, &count, &remaining,
                           &data) == Success &&
        actualFormat == 32 && data) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    // Xlib allocated the data, and it must be freed even when the format was not the wanted one.
    if (data) {
        XFree(data);
    }
    return values;
}

std::vector<Window> windowsOf(Display* xDisplay, pid_t process) {
    std::vector<Window> windows;
    for (unsigned long window :
         longProperty(xDisplay, DefaultRootWindow(xDisplay), "_NET_CLIENT_LIST", XA_WINDOW)) {
        // A window that does not state its process id is passed over and belongs to no process
        // here.
        const auto pid = longProperty(xDisplay, Window(window), "_NET_WM_PID", XA_CARDINAL);
        if (!pid.empty() && pid_t(pid[0]) == process) {
            windows.push_back(Window(window));
        }
    }
    return windows;
}

bool isIconified(Display* xDisplay, Window window) {
    const Atom hidden = XInternAtom(xDisplay, "_NET_WM_STATE_HIDDEN", False);
    for (unsigned long state : longProperty(xDisplay, window, "_NET_WM_STATE", XA_ATOM)) {
        if (Atom(state) == hidden) {
            return true;
        }
    }
    return false;
}

void activate(Display* xDisplay, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(xDisplay, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager: the window manager obeys
    event.xclient.data.l[1] = CurrentTime;
    // The request goes to the root window with these two masks because that is where a window
    // manager listens for it.
    XSendEvent(xDisplay, DefaultRootWindow(xDisplay), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

bool ApplicationWindows::isHidden(pid_t process) const {
    if (!GDK_IS_X11_DISPLAY(display)) {
        return true;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    // Starts as true, so a process without windows is hidden too; one window that is not iconified
    // makes the answer false.
    bool hidden = true;
    for (Window window : windowsOf(xDisplay, process)) {
        hidden = hidden && isIconified(xDisplay, window);
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return hidden;
}

void ApplicationWindows::hide(pid_t process) const {
    if (!GDK_IS_X11_DISPLAY(display)) {
        return;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    for (Window window : windowsOf(xDisplay, process)) {
        XIconifyWindow(xDisplay, window, DefaultScreen(xDisplay));
    }
    // The requests only wait in Xlib's buffer, and the ignoring pop below does not wait for the
    // server, so they are sent here.
    XFlush(xDisplay);
    gdk_x11_display_error_trap_pop_ignored(display);
}

void ApplicationWindows::unhide(pid_t process) const {
    if (!GDK_IS_X11_DISPLAY(display)) {
        return;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    for (Window window : windowsOf(xDisplay, process)) {
        // The same request serves to bring back an iconified window, so no separate step restores
        // it first.
        activate(xDisplay, window);
    }
    XFlush(xDisplay);
    gdk_x11_display_error_trap_pop_ignored(display);
}

} // namespace desktop
