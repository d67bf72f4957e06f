// kelvane-root-background: gives the virtual desktop a plain background colour the way
// desktop-setting programs do, so that a compositor shows it (compositors paint the root
// pixmap named by _XROOTPMAP_ID, not the root window's background). With a PNG picture and
// a rectangle (top-left origin), the picture is stretched over that part, as a desktop shows
// its wallpaper on one monitor. With --kelvane the pixmap is also named the way Kelvane names
// its own, as if Kelvane had published it in an earlier session.
//
//   kelvane-root-background [--kelvane] RRGGBB [PICTURE.png X Y WIDTH HEIGHT]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cairo-xlib.h>
#include <cairo.h>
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

void publishRootPixmap(Display* display, Window root, Pixmap pixmap, bool asKelvane) {
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID", "_KELVANE_BACKGROUND_PIXMAP"}) {
        if (std::strcmp(name, "_KELVANE_BACKGROUND_PIXMAP") == 0 && !asKelvane) {
            continue;
        }
        Atom property = XInternAtom(display, name, False);
        XChangeProperty(display, root, property, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&pixmap), 1);
    }
}

// False when the picture cannot be read.
bool paintPicture(Display* display, Pixmap pixmap, int screen, unsigned width, unsigned height,
                  char** picture) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(picture[0]);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    cairo_surface_t* target =
        cairo_xlib_surface_create(display, pixmap, DefaultVisual(display, screen),
                                  static_cast<int>(width), static_cast<int>(height));
    cairo_t* context = cairo_create(target);
    const double x = std::atof(picture[1]);
    const double y = std::atof(picture[2]);
    cairo_translate(context, x, y);
    cairo_scale(context, std::atof(picture[3]) / cairo_image_surface_get_width(image),
                std::atof(picture[4]) / cairo_image_surface_get_height(image));
    cairo_set_source_surface(context, image, 0, 0);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
    cairo_surface_destroy(image);
    return true;
}

} // namespace

int main(int count, char** arguments) {
    const bool asKelvane = count > 1 && std::strcmp(arguments[1], "--kelvane") == 0;
    if (asKelvane) {
        --count;
        ++arguments;
    }
    unsigned long colour = 0;
    if ((count != 2 && count != 7) || !parseColour(arguments[1], colour)) {
        std::fprintf(stderr,
                     "usage: kelvane-root-background [--kelvane] RRGGBB [PICTURE.png X Y W H]\n");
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
    if (count == 7 && !paintPicture(display, pixmap, screen, width, height, arguments + 2)) {
        std::fprintf(stderr, "kelvane-root-background: cannot read %s\n", arguments[2]);
        return 1;
    }
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    publishRootPixmap(display, root, pixmap, asKelvane);
    // The pixmap must outlive this short-lived client.
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return 0;
}
