// Keeps the weather overlays above every other program's desktop-type window (a desktop-icons
// window that paints the background itself). Window managers stack all such windows in one
// layer, last raised on top, so a desktop program that is raised or restarted would cover the
// weather; whenever the manager's stacking order changes, an overlay found beneath one is
// restacked just above it: by the manager's restack message, or, where the manager ignores
// stacking requests of desktop windows (xfwm4), by mapping it anew, which puts it on top of
// its layer.
#pragma once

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

    // A realized toplevel of ours to keep on top of the desktop layer, until it is removed;
    // mapAnew unmaps and maps it again.
    void add(GdkWindow* window, std::function<void()> mapAnew);
    void remove(GdkWindow* window);

private:
    static GdkFilterReturn serverEvent(GdkXEvent* event, GdkEvent*, gpointer self);
    static gboolean checkSoon(gpointer self);
    void scheduleCheck();
    void check();
    bool isForeignDesktopWindow(unsigned long client);
    bool managerRestacks() const;
    void restackAbove(unsigned long ours, unsigned long sibling) const;

    struct Kept {
        unsigned long window = 0;
        std::function<void()> mapAnew;
    };

    GdkDisplay* display;
    unsigned long stackingAtom;
    unsigned long typeAtom;
    unsigned long desktopTypeAtom;
    std::vector<Kept> kept;
    // Window types do not change once a client is managed: each is read once.
    std::unordered_map<unsigned long, bool> desktopWindows;
    guint pendingCheck = 0;
};

} // namespace desktop
