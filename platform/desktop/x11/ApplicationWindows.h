// Another application's top-level windows, found by its process id (_NET_WM_PID) among the
// window manager's clients: whether they are hidden, and hiding (iconifying) or showing and
// activating them. What stands in for hiding an application where it offers no other way.
#pragma once

#include <gdk/gdk.h>
#include <sys/types.h>

namespace desktop {

class ApplicationWindows {
public:
    explicit ApplicationWindows(GdkDisplay* gdkDisplay) : display(gdkDisplay) {}

    // No window on screen: none managed, or every one iconified.
    bool isHidden(pid_t process) const;
    void hide(pid_t process) const;
    // De-iconifies and activates its windows.
    void unhide(pid_t process) const;

private:
    template <typename Action> void forEachWindow(pid_t process, Action action) const;

    GdkDisplay* display;
};

} // namespace desktop
