#include "platform/desktop/x11/DisplayWake.h"

#include "platform/core/Process.h"

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <gdk/gdkx.h>

namespace desktop {
namespace {

// Forcing a level is an error while DPMS is off, and then the display is lit anyway.
bool dpmsEnabled(Display* display) {
    int eventBase = 0;
    int errorBase = 0;
    if (!DPMSQueryExtension(display, &eventBase, &errorBase) || !DPMSCapable(display)) {
        return false;
    }
    CARD16 level = 0;
    BOOL enabled = False;
    return DPMSInfo(display, &level, &enabled) && enabled;
}

} // namespace

std::expected<void, std::string> wakeDisplay(GdkDisplay* display) {
    if (display == nullptr || !GDK_IS_X11_DISPLAY(display)) {
        if (auto started = core::startDetached({"xdg-screensaver", "reset"}); !started) {
            return std::unexpected(started.error().message);
        }
        return {};
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    // A server that refuses a request must not end the program.
    gdk_x11_display_error_trap_push(display);
    XResetScreenSaver(xDisplay);
    if (dpmsEnabled(xDisplay)) {
        DPMSForceLevel(xDisplay, DPMSModeOn);
    }
    XFlush(xDisplay);
    if (const int error = gdk_x11_display_error_trap_pop(display); error != 0) {
        return std::unexpected("the X server refused to wake the display (error " +
                               std::to_string(error) + ")");
    }
    return {};
}

} // namespace desktop
