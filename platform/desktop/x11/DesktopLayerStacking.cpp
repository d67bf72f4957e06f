/*
 * Property changes on the X server reach serverEvent, which queues a single idle check; the check
 * reads the stacking order once and hands that snapshot to the steps after it. It first decides
 * whether the overlays step aside, and only if they do not does it look for foreign desktop
 * windows to lift them above. The overlays act through the handlers given to add. The filter and
 * the idle source both hold a plain pointer to the object, so its destructor has to withdraw them.
 */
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
    showingDesktopAtom = XInternAtom(xDisplay, "_NET_SHOWING_DESKTOP", False);
    typeAtom = XInternAtom(xDisplay, "_NET_WM_WINDOW_TYPE", False);
    desktopTypeAtom = XInternAtom(xDisplay, "_NET_WM_WINDOW_TYPE_DESKTOP", False);
    GdkWindow* root = gdk_get_default_root_window();
    // The server reports root property changes only to clients that ask for them. The events
    // already selected are kept in the mask, since setting it replaces the old one.
    gdk_window_set_events(root,
                          GdkEventMask(gdk_window_get_events(root) | GDK_PROPERTY_CHANGE_MASK));
    // A null window makes the filter see the events of all windows, the root included.
    gdk_window_add_filter(nullptr, serverEvent, this);
}

DesktopLayerStacking::~DesktopLayerStacking() {
    gdk_window_remove_filter(nullptr, serverEvent, this);
    // A check still queued would otherwise run on a destroyed object. Nothing happens when the id
    // is 0.
    g_clear_handle_id(&pendingCheck, g_source_remove);
}

void DesktopLayerStacking::add(GdkWindow* window, DesktopLayerHandlers handlers) {
    kept.push_back(Kept{GDK_WINDOW_XID(window), std::move(handlers)});
    // setAside tells the overlays only when the state changes, so one that joins while the others
    // are aside has to be told here.
    if (aside) {
        kept.back().handlers.stepAside(true);
    }
    // The new overlay may already lie beneath a foreign desktop window, with no further stacking
    // change to announce it.
    scheduleCheck();
}

void DesktopLayerStacking::remove(GdkWindow* window) {
    std::erase_if(kept, [&](const Kept& entry) { return entry.window == GDK_WINDOW_XID(window); });
}

GdkFilterReturn DesktopLayerStacking::serverEvent(GdkXEvent* xEvent, GdkEvent*, gpointer self) {
    auto* stacking = static_cast<DesktopLayerStacking*>(self);
    const auto* event = static_cast<const XEvent*>(xEvent);
    if (event->type == PropertyNotify && (event->xproperty.atom == stacking->stackingAtom ||
                                          event->xproperty.atom == stacking->showingDesktopAtom)) {
        stacking->scheduleCheck();
    }
    // The event is only observed; GDK and other filters still get it.
    return GDK_FILTER_CONTINUE;
}

// A restack often changes the list several times in a row; one look after them is enough.
void DesktopLayerStacking::scheduleCheck() {
    // With no overlay kept there is nothing to check; the next add queues a check itself.
    if (!pendingCheck && !kept.empty()) {
        pendingCheck = g_idle_add(checkSoon, this);
    }
}

gboolean DesktopLayerStacking::checkSoon(gpointer self) {
    auto* stacking = static_cast<DesktopLayerStacking*>(self);
    // Cleared before the check, so that a change noticed while it runs can queue another, and so
    // that the destructor does not remove a source that has ended.
    stacking->pendingCheck = 0;
    stacking->check();
    return G_SOURCE_REMOVE;
}

void DesktopLayerStacking::check() {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    // Bottom first.
    const std::vector<unsigned long> order =
        windowProperty32(xDisplay, DefaultRootWindow(xDisplay), stackingAtom, XA_WINDOW);
    // Forgets the windows that left the order. The server may give their ids to new windows, whose
    // type must then be read afresh, and the map stays no larger than the list.
    std::erase_if(desktopWindows, [&](const auto& entry) {
        return std::ranges::find(order, entry.first) == order.end();
    });
    // Clients may be destroyed while they are read.
    gdk_x11_display_error_trap_push(display);
    // Once aside, the overlays are no longer in the order to show the lift.
    setAside(showsDesktop() && (aside || desktopLayerIsLifted(order)));
    // Evaluated after setAside, so the check that brings the overlays back can also lift them.
    if (!aside) {
        liftAboveForeignDesktop(order);
    }
    gdk_x11_display_error_trap_pop_ignored(display);
}

// Clearing the topmost foreign desktop window clears the lower ones too. With the order, bottom
// first, ours A, foreign, ours B, application, A at 0 is lifted above the foreign window at 1,
// while B at 2 is left alone.
void DesktopLayerStacking::liftAboveForeignDesktop(const std::vector<unsigned long>& order) {
    const auto highestForeign =
        std::ranges::find_if(order.rbegin(), order.rend(), [&](unsigned long client) {
            return !isKept(client) && isDesktopWindow(client);
        });
    if (highestForeign == order.rend()) {
        return;
    }
    // A reverse iterator's base is one past its element: for the element at index 1 of 4, base is
    // index 2, and stepping back gives 1 again.
    const auto foreignPlace = highestForeign.base() - 1;
    const bool restacks = managerRestacks();
    for (const Kept& ours : kept) {
        const auto place = std::ranges::find(order, ours.window);
        // An overlay missing from the order is not managed at present, so it has no place to
        // compare.
        if (place == order.end() || place > foreignPlace) {
            continue;
        }
        core::logInfo("Another program's desktop window covers the weather; lifting it above "
                      "that window.");
        if (restacks) {
            restackAbove(ours.window, *foreignPlace);
        } else {
            ours.handlers.mapAnew();
        }
    }
}

// Lifted: some window that is not a desktop window lies below one of ours.
bool DesktopLayerStacking::desktopLayerIsLifted(const std::vector<unsigned long>& order) {
    // If none of ours is in the order, this is rend, the range below is empty and the answer is
    // false. Application, ours gives true; ours, application gives false, as does foreign desktop,
    // ours.
    const auto highestKept = std::ranges::find_if(
        order.rbegin(), order.rend(), [&](unsigned long client) { return isKept(client); });
    return std::any_of(highestKept, order.rend(), [&](unsigned long client) {
        return !isKept(client) && !isDesktopWindow(client);
    });
}

void DesktopLayerStacking::setAside(bool newAside) {
    // Each check calls this, so without the early return the handlers would run and the log would
    // fill at every restack.
    if (newAside == aside) {
        return;
    }
    aside = newAside;
    core::logInfo(aside ? "The desktop is shown above the other windows; the weather steps "
                          "aside until it is not."
                        : "The desktop is no longer shown; the weather is back.");
    for (const Kept& ours : kept) {
        ours.handlers.stepAside(aside);
    }
}

bool DesktopLayerStacking::isKept(unsigned long client) const {
    return std::ranges::any_of(kept, [&](const Kept& entry) { return entry.window == client; });
}

// Answers from the map where it can, since each miss costs a round trip to the server and a check
// may ask about every client. A window whose type list is empty counts as an ordinary one.
bool DesktopLayerStacking::isDesktopWindow(unsigned long client) {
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

// Read anew for each lift that is needed, so a window manager started in place of another is
// judged by its own list.
bool DesktopLayerStacking::managerRestacks() const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const std::vector<unsigned long> supported =
        windowProperty32(xDisplay, DefaultRootWindow(xDisplay), "_NET_SUPPORTED", XA_ATOM);
    return std::ranges::find(supported, XInternAtom(xDisplay, "_NET_RESTACK_WINDOW", False)) !=
           supported.end();
}

bool DesktopLayerStacking::showsDesktop() const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    const std::vector<unsigned long> showing =
        windowProperty32(xDisplay, DefaultRootWindow(xDisplay), showingDesktopAtom, XA_CARDINAL, 1);
    // A missing property counts as not showing the desktop.
    return !showing.empty() && showing.front() != 0;
}

// Asks the manager to put ours directly above the sibling. The message names ours as its window
// but goes to the root, where the manager listens; the order changes only once the manager acts.
void DesktopLayerStacking::restackAbove(unsigned long ours, unsigned long sibling) const {
    Display* xDisplay = GDK_DISPLAY_XDISPLAY(display);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = ours;
    message.xclient.message_type = XInternAtom(xDisplay, "_NET_RESTACK_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = pagerSource;
    message.xclient.data.l[1] = long(sibling);
    message.xclient.data.l[2] = Above;
    XSendEvent(xDisplay, DefaultRootWindow(xDisplay), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

} // namespace desktop
