#include "kelvane/saver/X11SaverWindow.h"

#include "platform/core/Log.h"

#include <cairo-xlib.h>
#include <string>

namespace kelvane {
namespace {

// A request on a window that another program destroyed fails asynchronously; the saver
// then ends instead of being killed by Xlib's default handler.
bool windowFailed = false;

int recordError(Display* display, XErrorEvent* event) {
    char text[160] = {};
    XGetErrorText(display, event->error_code, text, sizeof text);
    core::logError(std::string("X error: ") + text);
    if (event->error_code == BadWindow || event->error_code == BadDrawable) {
        windowFailed = true;
    }
    return 0;
}

} // namespace

std::expected<std::unique_ptr<X11SaverWindow>, core::Error>
X11SaverWindow::open(const SaverTarget& target) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return core::failure("cannot open the X display");
    }
    XSetErrorHandler(recordError);
    const Window window =
        target.window ? static_cast<Window>(*target.window) : DefaultRootWindow(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || windowFailed) {
        XCloseDisplay(display);
        return core::failure("no such window: " + std::to_string(window));
    }
    // Only the structure mask: input events belong to the daemon, which ends the saver.
    XSelectInput(display, window, StructureNotifyMask | ExposureMask);
    return std::unique_ptr<X11SaverWindow>(new X11SaverWindow(display, window, attributes));
}

X11SaverWindow::X11SaverWindow(Display* x11Display, Window target,
                               const XWindowAttributes& attributes)
    : display(x11Display), window(target), width(attributes.width), height(attributes.height),
      windowSurface(cairo_xlib_surface_create(display, window, attributes.visual, attributes.width,
                                              attributes.height)) {
    resize(width, height);
}

X11SaverWindow::~X11SaverWindow() {
    backBuffer.reset();
    windowSurface.reset();
    XCloseDisplay(display);
}

core::Size X11SaverWindow::size() const {
    return {static_cast<double>(width), static_cast<double>(height)};
}

int X11SaverWindow::connectionDescriptor() const {
    return ConnectionNumber(display);
}

bool X11SaverWindow::handleEvents() {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
            gone = true;
        } else if (event.type == ConfigureNotify && event.xconfigure.window == window) {
            resize(event.xconfigure.width, event.xconfigure.height);
        }
    }
    return !gone && !windowFailed;
}

void X11SaverWindow::resize(int newWidth, int newHeight) {
    if (backBuffer && newWidth == width && newHeight == height) {
        return;
    }
    width = newWidth;
    height = newHeight;
    cairo_xlib_surface_set_size(windowSurface.get(), width, height);
    // Opaque: the daemon's window shows nothing behind the saver.
    backBuffer.reset(
        cairo_surface_create_similar(windowSurface.get(), CAIRO_CONTENT_COLOR, width, height));
}

void X11SaverWindow::present(const std::function<void(cairo_t*)>& paint) {
    {
        // The painter clears what it paints; cleared pixels of this opaque buffer are black.
        ContextHandle frame(cairo_create(backBuffer.get()));
        paint(frame.get());
    }
    ContextHandle shown(cairo_create(windowSurface.get()));
    cairo_set_source_surface(shown.get(), backBuffer.get(), 0, 0);
    cairo_set_operator(shown.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(shown.get());
    cairo_surface_flush(windowSurface.get());
    // One frame in flight at most: the server has shown this one before the next is drawn.
    XSync(display, False);
}

} // namespace kelvane
