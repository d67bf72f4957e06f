#include "platform/desktop/x11/DesktopLayerStacking.h"

#include "platform/core/Log.h"
#include "platform/desktop/x11/X11Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <gdk/gdkx.h>

namespace desktop {
namespace {

// The source indication of a request made for the user, which managers honour at once.
constexpr long pagerSource = 2;

} // namespace

DesktopLayerStacking::DesktopLayerStacking(GdkDisplay* gdkDisplay) : display(gdkDisplay) {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    stackingAtom = XInternAtom(xDisplay, "_NET_CLIENT_LIST_STACKING", False);
    typeAtom = XInternAtom(xDisplay, "_NET_WM_WINDOW_TYPE", False);
    desktopTypeAtom = XInternAtom(xDisplay, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    GdkWindow* root = gdk_get_default_root_window();
    gdk_window_set_events(root,
                          GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    gdk_window_add_filter(nullptr, serverEvent, this);
}

DesktopLayerStacking::~DesktopLayerStacking() {
    gdk_window_remove_filter(nullptr, serverEvent, this);
    g_clear_handle_id(&pendingCheck, g_source_remove);
}

void DesktopLayerStacking::add(GdkWindow* window, std::function<void()> mapAnew) {
    kept.push_back(Kept{GDK_WINDOW_XID(window), std::move(mapAnew)});
    scheduleCheck();
}

void DesktopLayerStacking::remove(GdkWindow* window) {
    std::erase_if(kept, [&](const Kept& entry) { return entry.window == GDK_WINDOW_XID(window); });
}

GdkFilterReturn DesktopLayerStacking::serverEvent(GdkXEvent* xEvent, GdkEvent*, gpointer self) {
    auto* stacking = static_cast<DesktopLayerStacking*>(self);
    const auto* event = static_cast<const XEvent*>(xEvent);
    if (event->type == PropertyNotify && event->xproperty.atom == stacking->stackingAtom) {
        stacking->scheduleCheck();
    }
    return GDK_FILTER_CONTINUE;
}

// A restack often changes the list several times in a row; one look after them is enough.
void DesktopLayerStacking::scheduleCheck() {
    if (!pendingCheck && !kept.empty()) {
        pendingCheck = g_idle_add(checkSoon, this);
    }
}

gboolean DesktopLayerStacking::checkSoon(gpointer self) {
    auto* stacking = static_cast<DesktopLayerStacking*>(self);
    stacking->pendingCheck = 0;
    stacking->check();
    return G_SOURCE_REMOVE;
}

void DesktopLayerStacking::check() {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const Window root = DefaultRootWindow(xDisplay);
    // Bottom first.
    const std::vector<unsigned long> order = windowProperty32(xDisplay, root, stackingAtom, XA_WINDOW);
    std::erase_if(desktopWindows, [&](const auto& entry) {
        return std::ranges::find(order, entry.first) == order.end();
    });
    // Clients may be destroyed while they are read.
    gdk_x11_display_error_trap_push(display);
    const auto highestForeign = std::ranges::find_if(
        order.rbegin(), order.rend(),
        [&](unsigned long client) { return isForeignDesktopWindow(client); });
    gdk_x11_display_error_trap_pop_ignored(display);
    if (highestForeign == order.rend()) {
        return;
    }
    const auto foreignPlace = highestForeign.base() - 1;
    const bool restacks = managerRestacks();
    for (const Kept& ours : kept) {
        const auto place = std::ranges::find(order, ours.window);
        if (place == order.end() || place > foreignPlace) {
            continue;
        }
        core::logInfo("Another program's desktop window covers the weather; lifting it above "
                      "that window.");
        if (restacks) {
            restackAbove(ours.window, *foreignPlace);
        } else {
            ours.mapAnew();
        }
    }
}

bool DesktopLayerStacking::isForeignDesktopWindow(unsigned long client) {
    if (std::ranges::any_of(kept, [&](const Kept& entry) { return entry.window == client; })) {
        return false;
    }
    const auto known = desktopWindows.find(client);
    if (known != desktopWindows.end()) {
        return known->second;
    }
    const std::vector<unsigned long> types =
        windowProperty32(GDK_DISPLAY_XDISPLAY(display), client, typeAtom, XA_ATOM);
    const bool isDesktop = std::ranges::find(types, desktopTypeAtom) != types.end();
    desktopWindows.emplace(client, isDesktop);
    return isDesktop;
}

bool DesktopLayerStacking::managerRestacks() const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const std::vector<unsigned long> supported =
        windowProperty32(xDisplay, DefaultRootWindow(xDisplay), "_NET_SUPPORTED", XA_ATOM);
    return std::ranges::find(supported, XInternAtom(xDisplay, "_NET_RESTACK_WINDOW", False)) !=
           supported.end();
}

void DesktopLayerStacking::restackAbove(unsigned long ours, unsigned long sibling) const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const Window root = DefaultRootWindow(xDisplay);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = ours;
    message.xclient.message_type = XInternAtom(xDisplay, "_NET_RESTACK_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = pagerSource;
    message.xclient.data.l[1] = long(sibling);
    message.xclient.data.l[2] = Above;
    XSendEvent(xDisplay, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

} // namespace desktop
