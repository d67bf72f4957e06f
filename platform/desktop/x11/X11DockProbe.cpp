#include "platform/desktop/x11/X11DockProbe.h"

#include "platform/core/Log.h"
#include "platform/desktop/x11/GdkScreenList.h"
#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <algorithm>
#include <gdk/gdkx.h>
#include <unistd.h>

namespace desktop {
namespace {

// Window managers keep tiny docks of their own (openbox an unmapped 1×1 one); a dock that
// shows something is larger than this on both sides, in pixels.
constexpr int smallestDockSide = 4;

std::vector<Window> rootChildren(Display* xDisplay, Window root) {
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(xDisplay, root, &rootReturn, &parent, &children, &count) && children) {
        result.assign(children, children + count);
    }
    if (children) {
        XFree(children);
    }
    return result;
}

// The window manager's clients, then the root's children that are not among them: docks
// that bypass the window manager are not in its client list.
std::vector<Window> candidateWindows(Display* xDisplay, Window root, Atom clientList) {
    std::vector<Window> candidates;
    for (unsigned long client : windowProperty32(xDisplay, root, clientList, XA_WINDOW)) {
        candidates.push_back(client);
    }
    for (Window child : rootChildren(xDisplay, root)) {
        if (std::ranges::find(candidates, child) == candidates.end()) {
            candidates.push_back(child);
        }
    }
    return candidates;
}

// The window among the root's children that holds this one (a window manager's frame, or
// the window itself), which is what stacks among the other top-levels.
Window topLevelOf(Display* xDisplay, Window root, Window window) {
    for (int depth = 0; depth < 16; ++depth) {
        Window rootReturn = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(xDisplay, window, &rootReturn, &parent, &children, &count)) {
            return window;
        }
        if (children) {
            XFree(children);
        }
        if (parent == root || parent == None) {
            return window;
        }
        window = parent;
    }
    return window;
}

// The bounding box of the window's input shape, relative to the window; the whole window
// when the shape cannot be read.
GdkRectangle inputBounds(Display* xDisplay, Window window, int width, int height,
                         bool hasInputShapes) {
    GdkRectangle whole{0, 0, width, height};
    if (!hasInputShapes) {
        return whole;
    }
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles = XShapeGetRectangles(xDisplay, window, ShapeInput, &count, &ordering);
    if (!rectangles) {
        return count == 0 ? GdkRectangle{0, 0, 0, 0} : whole;
    }
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int index = 0; index < count; ++index) {
        const XRectangle& rectangle = rectangles[index];
        left = std::min(left, int(rectangle.x));
        top = std::min(top, int(rectangle.y));
        right = std::max(right, rectangle.x + int(rectangle.width));
        bottom = std::max(bottom, rectangle.y + int(rectangle.height));
    }
    XFree(rectangles);
    return right > left && bottom > top ? GdkRectangle{left, top, right - left, bottom - top}
                                        : GdkRectangle{0, 0, 0, 0};
}

core::Rect intersect(const GdkRectangle& first, const GdkRectangle& second) {
    GdkRectangle common{};
    if (!gdk_rectangle_intersect(&first, &second, &common)) {
        return {};
    }
    return core::Rect(common.x, common.y, common.width, common.height);
}

// What a viewable window shows, in root pixels: its geometry cut to its input shape; empty
// when it is not viewable or is gone.
core::Rect visibleArea(Display* xDisplay, Window root, Window window, bool hasInputShapes) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(xDisplay, window, &attributes) ||
        attributes.map_state != IsViewable) {
        return {};
    }
    int x = 0;
    int y = 0;
    Window child = None;
    if (!XTranslateCoordinates(xDisplay, window, root, 0, 0, &x, &y, &child)) {
        return {};
    }
    const GdkRectangle shape =
        inputBounds(xDisplay, window, attributes.width, attributes.height, hasInputShapes);
    return intersect(GdkRectangle{x, y, attributes.width, attributes.height},
                     GdkRectangle{x + shape.x, y + shape.y, shape.width, shape.height});
}

// The band the strut reserves along the root's bottom edge, in root pixels; empty when it
// reserves none there. A band that spans the whole edge ends at the root's last column.
core::Rect reservedBottomPixels(const PanelStrut& strut, int rootWidth, int rootHeight) {
    const StrutBand& band = strut.bottom;
    const long end = std::min(band.end, long(rootWidth) - 1);
    if (band.depth <= 0 || end < band.start) {
        return {};
    }
    const double depth = double(std::min(band.depth, long(rootHeight)));
    return core::Rect(double(band.start), rootHeight - depth, double(end - band.start + 1), depth);
}

// Root-window pixels, y down, as the system's points.
core::Rect systemRect(const core::Rect& pixels, double scale, double flipHeight) {
    const core::Rect points(pixels.minX() / scale, pixels.minY() / scale, pixels.width() / scale,
                            pixels.height() / scale);
    return core::flippedRect(points, flipHeight);
}

} // namespace

X11DockProbe::X11DockProbe(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    if (!canMeasure()) {
        core::logWarning("The display is not an X11 display: docks cannot be measured.");
        return;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    atoms.clientList = XInternAtom(xDisplay, "_NET_CLIENT_LIST", False);
    atoms.windowType = XInternAtom(xDisplay, "_NET_WM_WINDOW_TYPE", False);
    atoms.dockType = XInternAtom(xDisplay, "_NET_WM_WINDOW_TYPE_DOCK", False);
    atoms.strut = XInternAtom(xDisplay, "_NET_WM_STRUT", False);
    atoms.strutPartial = XInternAtom(xDisplay, "_NET_WM_STRUT_PARTIAL", False);
    atoms.processId = XInternAtom(xDisplay, "_NET_WM_PID", False);
    int shapeErrorBase = 0;
    int major = 0;
    int minor = 0;
    // Input shapes came with version 1.1 of the extension.
    if (!XShapeQueryExtension(xDisplay, &shapeEventBase, &shapeErrorBase) ||
        !XShapeQueryVersion(xDisplay, &major, &minor) || (major == 1 && minor < 1)) {
        shapeEventBase = -1;
    }
    GdkWindow* root = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
    gdk_window_set_events(root,
                          GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(nullptr, filterEvent, this);
}

X11DockProbe::~X11DockProbe() {
    if (canMeasure()) {
        gdk_window_remove_filter(nullptr, filterEvent, this);
    }
    g_clear_handle_id(&pendingChange, g_source_remove);
}

bool X11DockProbe::canMeasure() const {
    return display && GDK_IS_X11_DISPLAY(display);
}

void X11DockProbe::setChangedHandler(std::function<void()> handler) {
    changed = std::move(handler);
}

std::vector<DockWindow> X11DockProbe::docks() const {
    if (!canMeasure()) {
        return {};
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const Window root = DefaultRootWindow(xDisplay);
    const double scale = gdk_window_get_scale_factor(gdk_get_default_root_window());
    const double flipHeight = referenceHeight(display);
    const int rootWidth = WidthOfScreen(DefaultScreenOfDisplay(xDisplay));
    const int rootHeight = HeightOfScreen(DefaultScreenOfDisplay(xDisplay));

    std::vector<DockWindow> result;
    std::set<unsigned long> docksNow;
    // Any window may vanish while it is read; its requests then fail and it is left out.
    gdk_x11_display_error_trap_push(display);
    for (Window candidate : candidateWindows(xDisplay, root, atoms.clientList)) {
        if (!isOtherProgramsDock(candidate)) {
            continue;
        }
        docksNow.insert(candidate);
        const core::Rect visible = visibleArea(xDisplay, root, candidate, shapeEventBase >= 0);
        if (visible.width() <= smallestDockSide || visible.height() <= smallestDockSide) {
            continue;
        }
        DockWindow dock;
        dock.window = topLevelOf(xDisplay, root, candidate);
        dock.frame = systemRect(visible, scale, flipHeight);
        const auto strut = windowPanelStrut(xDisplay, candidate);
        const core::Rect reserved =
            strut ? reservedBottomPixels(*strut, rootWidth, rootHeight) : core::Rect();
        if (!reserved.isEmpty()) {
            dock.reservedBottom = systemRect(reserved, scale, flipHeight);
        }
        result.push_back(dock);
    }
    for (unsigned long window : docksNow) {
        watch(window);
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    // Windows that are no longer docks (or gone) need no more listening.
    std::erase_if(watched, [&](unsigned long window) { return !docksNow.contains(window); });
    return result;
}

bool X11DockProbe::isOtherProgramsDock(unsigned long window) const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const auto types = windowProperty32(xDisplay, window, atoms.windowType, XA_ATOM, 32);
    if (std::ranges::find(types, atoms.dockType) == types.end()) {
        return false;
    }
    const auto process = windowProperty32(xDisplay, window, atoms.processId, XA_CARDINAL, 1);
    return process.empty() || process.front() != static_cast<unsigned long>(getpid());
}

// Geometry, mapping and strut changes come as structure and property events, shape changes
// as the shape extension's own.
void X11DockProbe::watch(unsigned long window) const {
    if (watched.contains(window)) {
        return;
    }
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    XSelectInput(xDisplay, window, StructureNotifyMask | PropertyChangeMask);
    if (shapeEventBase >= 0) {
        XShapeSelectInput(xDisplay, window, ShapeNotifyMask);
    }
    watched.insert(window);
}

GdkFilterReturn X11DockProbe::filterEvent(GdkXEvent* event, GdkEvent*, gpointer self) {
    auto* probe = static_cast<X11DockProbe*>(self);
    if (probe->concernsDocks(event)) {
        probe->noteChange();
    }
    return GDK_FILTER_CONTINUE;
}

bool X11DockProbe::concernsDocks(const void* event) const {
    const auto* xEvent = static_cast<const XEvent*>(event);
    if (xEvent->type == PropertyNotify) {
        const XPropertyEvent& property = xEvent->xproperty;
        if (property.atom == atoms.clientList) {
            return property.window == DefaultRootWindow(property.display);
        }
        const bool dockProperty = property.atom == atoms.strut ||
                                  property.atom == atoms.strutPartial ||
                                  property.atom == atoms.windowType;
        return dockProperty && watched.contains(property.window);
    }
    switch (xEvent->type) {
    case ConfigureNotify:
    case MapNotify:
    case UnmapNotify:
    case DestroyNotify:
        return watched.contains(xEvent->xany.window);
    default:
        break;
    }
    if (shapeEventBase >= 0 && xEvent->type == shapeEventBase + ShapeNotify) {
        return watched.contains(reinterpret_cast<const XShapeEvent*>(xEvent)->window);
    }
    return false;
}

void X11DockProbe::noteChange() {
    if (pendingChange == 0) {
        pendingChange = g_idle_add(deliverChange, this);
    }
}

gboolean X11DockProbe::deliverChange(gpointer self) {
    auto* probe = static_cast<X11DockProbe*>(self);
    probe->pendingChange = 0;
    if (probe->changed) {
        probe->changed();
    }
    return G_SOURCE_REMOVE;
}

} // namespace desktop
