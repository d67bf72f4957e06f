/*
 * Each public call goes through forEachWindow, which reads the window manager's client list
 * afresh, picks the windows with the given process id and runs one action on each inside an X
 * error trap. Nothing is remembered between calls. Hiding and unhiding are requests to the window
 * manager, so the windows may change only after the call has returned.
 */
#include "platform/desktop/x11/ApplicationWindows.h"

#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>
#include <vector>

namespace desktop {
namespace {

std::vector<Window> windowsOf(Display* xDisplay, pid_t process) {
    std::vector<Window> windows;
    for (unsigned long window :
         windowProperty32(xDisplay, DefaultRootWindow(xDisplay), "_NET_CLIENT_LIST", XA_WINDOW)) {
        const auto pid = windowProperty32(xDisplay, Window(window), "_NET_WM_PID", XA_CARDINAL);
        // A client that sets no process id gives an empty list and matches no process.
        if (!pid.empty() && pid_t(pid[0]) == process) {
            windows.push_back(Window(window));
        }
    }
    return windows;
}

// The window manager sets this state on minimized windows, so it is read from there rather than
// from whether the window is mapped.
bool isIconified(Display* xDisplay, Window window) {
    const Atom hidden = XInternAtom(xDisplay, "_NET_WM_STATE_HIDDEN", False);
    for (unsigned long state : windowProperty32(xDisplay, window, "_NET_WM_STATE", XA_ATOM)) {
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
    // Sent to the root window with these masks because that is where the window manager listens
    // for clients' requests; the window meant is named inside the event.
    XSendEvent(xDisplay, DefaultRootWindow(xDisplay), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

// Runs the action on each of the process's windows, with X errors (a window that went away
// meanwhile) ignored.
template <typename Action>
void ApplicationWindows::forEachWindow(pid_t process, Action action) const {
    // On other displays the action runs for no window: hide and unhide do nothing, and isHidden
    // answers true.
    if (!GDK_IS_X11_DISPLAY(display)) {
        return;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    gdk_x11_display_error_trap_push(display);
    for (Window window : windowsOf(xDisplay, process)) {
        action(xDisplay, window);
    }
    // Pushes the queued requests out now; popping the trap with errors ignored does not wait for
    // the server.
    XFlush(xDisplay);
    gdk_x11_display_error_trap_pop_ignored(display);
}

bool ApplicationWindows::isHidden(pid_t process) const {
    // Starts true, so a process without windows counts as hidden. The first window found showing
    // turns it false for good, and the && then spares the property reads for the rest.
    bool hidden = true;
    forEachWindow(process, [&hidden](Display* xDisplay, Window window) {
        hidden = hidden && isIconified(xDisplay, window);
    });
    return hidden;
}

void ApplicationWindows::hide(pid_t process) const {
    forEachWindow(process, [](Display* xDisplay, Window window) {
        XIconifyWindow(xDisplay, window, DefaultScreen(xDisplay));
    });
}

void ApplicationWindows::unhide(pid_t process) const {
    forEachWindow(process, activate);
}

} // namespace desktop
