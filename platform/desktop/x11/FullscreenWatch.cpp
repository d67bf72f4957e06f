/*
 * Keeps a list of the root-window rectangles of fullscreen windows now on screen, and covers
 * answers from that list without asking the server. Events about the client list, window states or
 * a listed client's geometry queue one idle update, which reads all clients again and tells the
 * listeners if the rectangles differ. Each update also asks the server for events from clients it
 * has not seen before, so that their later changes are noticed. The destructor withdraws the event
 * filter and any queued update, since both point to this object.
 */
#include "platform/desktop/x11/FullscreenWatch.h"

#include "platform/core/Log.h"
#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <gdk/gdkx.h>

namespace desktop {
namespace {

// Shared edges count as inside. A window of 3200x1080 at (0, 0) contains 1280x1024 at (1920, 56),
// as 3200 >= 1920 + 1280 and 1080 >= 56 + 1024; a window of 1920x1080 there does not.
bool contains(const GdkRectangle& outer, const GdkRectangle& inner) {
    return outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// Compares lengths as well as elements, in order: the same rectangles in another order count as a
// change.
bool sameAreas(const std::vector<GdkRectangle>& first, const std::vector<GdkRectangle>& second) {
    return std::equal(
        first.begin(), first.end(), second.begin(), second.end(),
        [](const GdkRectangle& a, const GdkRectangle& b) { return gdk_rectangle_equal(&a, &b); });
}

} // namespace

FullscreenWatch::FullscreenWatch(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    clientListAtom = XInternAtom(xDisplay, "_NET_CLIENT_LIST", False);
    stateAtom = XInternAtom(xDisplay, "_NET_WM_STATE", False);
    fullscreenAtom = XInternAtom(xDisplay, "_NET_WM_STATE_FULLSCREEN", False);
    hiddenAtom = XInternAtom(xDisplay, "_NET_WM_STATE_HIDDEN", False);
    GdkWindow* root = gdk_get_default_root_window();
    // Adds property changes to whatever is already selected on the root, because the call replaces
    // the mask.
    gdk_window_set_events(root,
                          GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(nullptr, serverEvent, this);
    // Makes covers right from the start, for windows that were fullscreen before this object
    // existed.
    update();
}

FullscreenWatch::~FullscreenWatch() {
    gdk_window_remove_filter(nullptr, serverEvent, this);
    if (pendingUpdate) {
        g_source_remove(pendingUpdate);
    }
}

// One window has to contain the whole area; two that cover it only between them do not count.
bool FullscreenWatch::covers(const GdkRectangle& area) const {
    return std::ranges::any_of(fullscreenAreas,
                               [&](const GdkRectangle& window) { return contains(window, area); });
}

FullscreenWatch::ListenerId FullscreenWatch::addListener(std::function<void()> listener) {
    return listeners.add(std::move(listener));
}

void FullscreenWatch::removeListener(ListenerId listener) {
    listeners.remove(listener);
}

GdkFilterReturn FullscreenWatch::serverEvent(GdkXEvent* xEvent, GdkEvent*, gpointer self) {
    auto* watch = static_cast<FullscreenWatch*>(self);
    const auto* event = static_cast<const XEvent*>(xEvent);
    const bool listChanged =
        event->type == PropertyNotify && event->xproperty.atom == watch->clientListAtom;
    const bool stateChanged =
        event->type == PropertyNotify && event->xproperty.atom == watch->stateAtom;
    const bool moved =
        event->type == MapNotify || event->type == UnmapNotify || event->type == ConfigureNotify;
    // The filter also sees our own widgets' windows being mapped and resized, so these events
    // count only for a window in the last client list.
    if (listChanged || stateChanged ||
        (moved && std::ranges::find(watch->watched, event->xany.window) != watch->watched.end())) {
        watch->scheduleUpdate();
    }
    return GDK_FILTER_CONTINUE;
}

// Window managers change several properties at once; one look after them is enough.
void FullscreenWatch::scheduleUpdate() {
    if (!pendingUpdate) {
        pendingUpdate = g_idle_add(updateSoon, this);
    }
}

gboolean FullscreenWatch::updateSoon(gpointer self) {
    auto* watch = static_cast<FullscreenWatch*>(self);
    // Cleared first, so that a listener or event during the update can queue the next one, and the
    // destructor never removes a finished source.
    watch->pendingUpdate = 0;
    watch->update();
    return G_SOURCE_REMOVE;
}

void FullscreenWatch::update() {
    // Clients may be destroyed while they are read.
    gdk_x11_display_error_trap_push(display);
    std::vector<unsigned long> current = clients();
    std::vector<GdkRectangle> areas;
    for (const unsigned long client : current) {
        // Events are asked for before the state is read. A change after the read then brings an
        // event; the other way round, one falling between the two steps would be missed.
        watch(client);
        GdkRectangle area;
        if (isShownFullscreen(client) && rootArea(client, area)) {
            areas.push_back(area);
        }
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    // Replaced only after the loop, because watch compares against the previous list to find the
    // new clients. Closed windows drop out here.
    watched = std::move(current);
    // Many updates come from changes that have no bearing on fullscreen windows; those end here
    // without a log line or a call to the listeners.
    if (sameAreas(areas, fullscreenAreas)) {
        return;
    }
    fullscreenAreas = std::move(areas);
    core::logInfo(fullscreenAreas.empty() ? "No fullscreen window covers a screen now."
                                          : "A fullscreen window covers a screen; the weather "
                                            "beneath it pauses.");
    // Comes after the new areas are stored, so a listener that calls covers gets the new answer.
    listeners.tellAll();
}

std::vector<unsigned long> FullscreenWatch::clients() const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    return windowProperty32(xDisplay, DefaultRootWindow(xDisplay), clientListAtom, XA_WINDOW);
}

// Our own windows keep the events GDK chose for them: selecting input replaces a client's
// whole event mask.
void FullscreenWatch::watch(unsigned long client) {
    if (std::ranges::find(watched, client) != watched.end() ||
        gdk_x11_window_lookup_for_display(display, client)) {
        return;
    }
    // Property changes bring the window's state, structure events its mapping, moves and resizes.
    // The mask belongs to this connection alone, so the other program's own selection is
    // untouched.
    XSelectInput(GDK_DISPLAY_XDISPLAY(display), client, PropertyChangeMask | StructureNotifyMask);
}

// A minimized window can keep its fullscreen state, so the hidden state rules it out.
bool FullscreenWatch::isShownFullscreen(unsigned long client) const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const std::vector<unsigned long> state = windowProperty32(xDisplay, client, stateAtom, XA_ATOM);
    if (std::ranges::find(state, fullscreenAtom) == state.end() ||
        std::ranges::find(state, hiddenAtom) != state.end()) {
        return false;
    }
    XWindowAttributes attributes;
    // Viewable means that the window and all its ancestors are mapped, so a client inside an
    // unmapped frame does not count. A failed read, as for a window just closed, gives false.
    return XGetWindowAttributes(xDisplay, client, &attributes) &&
           attributes.map_state == IsViewable;
}

bool FullscreenWatch::rootArea(unsigned long client, GdkRectangle& area) const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    XWindowAttributes attributes;
    Window child = None;
    int x = 0;
    int y = 0;
    // The x and y in the attributes are relative to the parent, often the manager's frame, so the
    // client's own corner (0, 0) is translated to root coordinates instead. On failure the area is
    // left unset, and update reads it only after a true result.
    if (!XGetWindowAttributes(xDisplay, client, &attributes) ||
        !XTranslateCoordinates(xDisplay, client, DefaultRootWindow(xDisplay), 0, 0, &x, &y,
                               &child)) {
        return false;
    }
    area = GdkRectangle{x, y, attributes.width, attributes.height};
    return true;
}

} // namespace desktop
