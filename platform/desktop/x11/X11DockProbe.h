// Docks and panels on X11, found through EWMH: the viewable top-level windows of other
// programs whose _NET_WM_WINDOW_TYPE holds _NET_WM_WINDOW_TYPE_DOCK, among the window
// manager's client list and the root's children. Each one's visible rectangle is its geometry
// cut to the bounding box of its input shape; its reserved space comes from its strut. Changes
// of the client list and of the docks' struts, shapes and geometry are reported once per burst.
#pragma once

#include "platform/desktop/DockProbe.h"

#include <gdk/gdk.h>
#include <set>

namespace desktop {

class X11DockProbe final : public DockProbe {
public:
    explicit X11DockProbe(GdkDisplay* display);
    ~X11DockProbe() override;
    X11DockProbe(const X11DockProbe&) = delete;
    X11DockProbe& operator=(const X11DockProbe&) = delete;

    bool canMeasure() const override;
    std::vector<DockWindow> docks() const override;
    void setChangedHandler(std::function<void()> handler) override;

private:
    static GdkFilterReturn filterEvent(GdkXEvent* event, GdkEvent*, gpointer self);
    static gboolean deliverChange(gpointer self);
    bool concernsDocks(const void* event) const;
    bool isOtherProgramsDock(unsigned long window) const;
    void noteChange();
    void watch(unsigned long window) const;

    struct Atoms {
        unsigned long clientList = 0;
        unsigned long windowType = 0;
        unsigned long dockType = 0;
        unsigned long strut = 0;
        unsigned long strutPartial = 0;
        unsigned long processId = 0;
    };

    GdkDisplay* display;
    Atoms atoms;
    std::function<void()> changed;
    guint pendingChange = 0;
    int shapeEventBase = -1;
    // The dock windows whose changes are listened to.
    mutable std::set<unsigned long> watched;
};

} // namespace desktop
