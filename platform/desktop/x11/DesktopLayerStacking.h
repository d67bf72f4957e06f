// Keeps the weather overlays at the top of the desktop layer, below everything else. Window
// managers stack every desktop-type window in one layer, last raised on top, so a desktop
// program (a desktop-icons window that paints the background itself) that is raised or
// restarted would cover the weather. Whenever the manager's stacking order changes, an
// overlay found beneath such a window is lifted just above it: by the manager's restack
// message, or, where the manager ignores stacking requests of desktop windows (xfwm4), by
// mapping it anew, which puts it on top of its layer. A manager that lifts the whole desktop
// layer above the other windows while it shows the desktop (KWin) would put the weather over
// the desklets: the overlays then step aside until the desktop is no longer shown.
#pragma once

#include "platform/desktop/gtk/OverlaySurface.h"

#include <functional>
#include <gdk/gdk.h>
#include <unordered_map>
#include <vector>

namespace desktop {

class DesktopLayerStacking {
public:
    explicit DesktopLayerStacking(GdkDisplay* display);
    ~DesktopLayerStacking();
    DesktopLayerStacking(const DesktopLayerStacking&) = delete;
    DesktopLayerStacking& operator=(const DesktopLayerStacking&) = delete;

    // A realized toplevel of ours to keep on top of the desktop layer, until it is removed.
    void add(GdkWindow* window, DesktopLayerHandlers handlers);
    void remove(GdkWindow* window);

private:
    struct Kept {
        unsigned long window = 0;
        DesktopLayerHandlers handlers;
    };

    static GdkFilterReturn serverEvent(GdkXEvent* event, GdkEvent*, gpointer self);
    static gboolean checkSoon(gpointer self);
    void scheduleCheck();
    void check();
    void liftAboveForeignDesktop(const std::vector<unsigned long>& order);
    bool desktopLayerIsLifted(const std::vector<unsigned long>& order);
    void setAside(bool aside);
    bool isKept(unsigned long client) const;
    bool isDesktopWindow(unsigned long client);
    bool managerRestacks() const;
    bool showsDesktop() const;
    void restackAbove(unsigned long ours, unsigned long sibling) const;

    GdkDisplay* display;
    unsigned long stackingAtom;
    unsigned long showingDesktopAtom;
    unsigned long typeAtom;
    unsigned long desktopTypeAtom;
    std::vector<Kept> kept;
    // Window types do not change once a client is managed: each is read once.
    std::unordered_map<unsigned long, bool> desktopWindows;
    bool aside = false;
    guint pendingCheck = 0;
};

} // namespace desktop
