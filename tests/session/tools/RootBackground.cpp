// kelvane-root-background: gives the virtual desktop a plain background colour the way
// desktop-setting programs do, so that a compositor shows it (compositors paint the root
// pixmap named by _XROOTPMAP_ID, not the root window's background).
//
//   kelvane-root-background RRGGBB
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool parseColour(const char* text, unsigned long& colour) {
    char* end = nullptr;
    colour = std::strtoul(text, &end, 16);
    return std::strlen(text) == 6 && end != text && *end == '\0';
}

void publishRootPixmap(Display* display, Window root, Pixmap pixmap) {
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
        Atom property = XInternAtom(display, name, False);
        XChangeProperty(display, root, property, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pixmap), 1);
    }
}

} // namespace

int main(int count, char** arguments) {
    unsigned long colour = 0;
    if (count != 2 || !parseColour(arguments[1], colour)) {
        std::fprintf(stderr, "usage: kelvane-root-background RRGGBB\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kelvane-root-background: cannot open the display\n");
        return 1;
    }
    int screen = DefaultScreen(display);
    Window root = RootWindow(display, screen);
    unsigned width = static_cast<unsigned>(DisplayWidth(display, screen));
    unsigned height = static_cast<unsigned>(DisplayHeight(display, screen));
    Pixmap pixmap = XCreatePixmap(display, root, width, height,
                                  static_cast<unsigned>(DefaultDepth(display, screen)));
    GC context = XCreateGC(display, pixmap, 0, nullptr);
    XSetForeground(display, context, colour);
    XFillRectangle(display, pixmap, context, 0, 0, width, height);
    XFreeGC(display, context);
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    publishRootPixmap(display, root, pixmap);
    // The pixmap must outlive this short-lived client.
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return 0;
}
