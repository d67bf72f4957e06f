// Dock snow windows made with GTK on X11: override-redirect ARGB popups with an empty input
// shape, restacked directly above the dock's top-level window. Without a compositor they stay
// unmapped, as an ARGB window would show black.
#pragma once

#include "platform/desktop/DockSnowWindow.h"

#include <gtk/gtk.h>

namespace desktop {

class GtkDockSnowWindow final : public DockSnowWindow {
public:
    GtkDockSnowWindow(const core::Rect& frame, DockSnowWindowHandlers handlers);
    ~GtkDockSnowWindow() override;
    GtkDockSnowWindow(const GtkDockSnowWindow&) = delete;
    GtkDockSnowWindow& operator=(const GtkDockSnowWindow&) = delete;

    void setFrame(const core::Rect& frame) override;
    core::Rect frame() const override { return currentFrame; }
    void orderFront(DockWindowId dock) override;
    void orderOut() override;
    bool isVisible() const override { return wanted; }
    void setNeedsDisplay() override;

private:
    static gboolean drawContent(GtkWidget* widget, cairo_t* context, gpointer self);
    static void compositedChanged(GdkScreen* screen, gpointer self);
    void place();
    void updateMapping();
    void stackAboveDock();

    DockSnowWindowHandlers handlers;
    GtkWidget* window = nullptr;
    core::Rect currentFrame;
    DockWindowId dockWindow = 0;
    bool wanted = false;
};

class GtkDockSnowWindowFactory final : public DockSnowWindowFactory {
public:
    std::unique_ptr<DockSnowWindow> makeDockSnowWindow(const core::Rect& frame,
                                                       DockSnowWindowHandlers handlers) override {
        return std::make_unique<GtkDockSnowWindow>(frame, std::move(handlers));
    }
};

} // namespace desktop
