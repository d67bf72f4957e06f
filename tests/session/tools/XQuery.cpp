// kelvane-xquery: window-system facts that xprop and xwininfo do not show, for tests.
//
//   kelvane-xquery selection-owner NAME   prints the owner window (hex); exit 1 when none
//   kelvane-xquery input-shape WINDOW     prints the number of input rectangles, then each
//                                         as "x y width height"
//   kelvane-xquery depth WINDOW           prints the window's depth in bits
//   kelvane-xquery damage WINDOW          watches the window's damage for two seconds and
//                                         prints "RECTANGLES PIXELS WINDOW_PIXELS": what
//                                         reached the screen, against the window's area
//   kelvane-xquery drawable-size ID       prints "width height" of a window or pixmap; exit 1
//                                         when it does not exist (a freed pixmap)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/shape.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

int usage() {
    std::fprintf(stderr, "usage: kelvane-xquery selection-owner NAME\n"
                         "       kelvane-xquery input-shape WINDOW\n"
                         "       kelvane-xquery depth WINDOW\n"
                         "       kelvane-xquery damage WINDOW\n"
                         "       kelvane-xquery drawable-size ID\n");
    return 2;
}

bool parseWindow(const char* text, Window& window) {
    char* end = nullptr;
    unsigned long parsed = std::strtoul(text, &end, 0);
    if (end == text || *end != '\0' || parsed == 0) {
        return false;
    }
    window = static_cast<Window>(parsed);
    return true;
}

// A window that vanished between the test's listing and this query is an answer, not a crash.
int reportError(Display*, XErrorEvent* error) {
    char text[256];
    XGetErrorText(error->display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "kelvane-xquery: X error: %s\n", text);
    std::exit(1);
}

int selectionOwner(Display* display, const char* name) {
    Window owner = XGetSelectionOwner(display, XInternAtom(display, name, False));
    if (owner == None) {
        return 1;
    }
    std::printf("0x%lx\n", owner);
    return 0;
}

int inputShape(Display* display, Window window) {
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(display, window, ShapeInput, &count, &ordering);
    std::printf("%d\n", count);
    for (int index = 0; index < count; ++index) {
        std::printf("%d %d %u %u\n", rectangles[index].x, rectangles[index].y,
                    rectangles[index].width, rectangles[index].height);
    }
    XFree(rectangles);
    return 0;
}

int depth(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    std::printf("%d\n", attributes.depth);
    return 0;
}

int damage(Display* display, Window window) {
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "kelvane-xquery: no DAMAGE extension\n");
        return 1;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const Damage watched = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    long rectangles = 0;
    long long pixels = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == eventBase + XDamageNotify) {
                const auto* notice = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                ++rectangles;
                pixels += static_cast<long long>(notice->area.width) * notice->area.height;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 20);
    }
    XDamageDestroy(display, watched);
    std::printf("%ld %lld %lld\n", rectangles, pixels,
                static_cast<long long>(attributes.width) * attributes.height);
    return 0;
}

int drawableSize(Display* display, Drawable drawable) {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned bits = 0;
    XGetGeometry(display, drawable, &root, &x, &y, &width, &height, &border, &bits);
    std::printf("%u %u\n", width, height);
    return 0;
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kelvane-xquery: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(reportError);
    const char* command = arguments[1];
    Window window = None;
    int status = 2;
    if (std::strcmp(command, "selection-owner") == 0) {
        status = selectionOwner(display, arguments[2]);
    } else if (!parseWindow(arguments[2], window)) {
        status = usage();
    } else if (std::strcmp(command, "input-shape") == 0) {
        status = inputShape(display, window);
    } else if (std::strcmp(command, "depth") == 0) {
        status = depth(display, window);
    } else if (std::strcmp(command, "damage") == 0) {
        status = damage(display, window);
    } else if (std::strcmp(command, "drawable-size") == 0) {
        status = drawableSize(display, window);
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}
