// Overlay windows made with GTK: transparent desktop windows of the display server's kind
// (its OverlaySurface), never focused, with an empty input shape once mapped. Frames go
// through the painter it is made with, or through GTK's own buffers where it has none.
#pragma once

#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/gtk/OverlayPainter.h"
#include "platform/desktop/gtk/OverlaySurface.h"

#include <gtk/gtk.h>
#include <memory>

namespace desktop {

class GtkOverlayWindow final : public OverlayWindow {
public:
    GtkOverlayWindow(const Screen& screen, OverlayHandlers handlers, OverlaySurface& surface,
                     const OverlayPainterMaker& makePainter);
    ~GtkOverlayWindow() override;
    GtkOverlayWindow(const GtkOverlayWindow&) = delete;
    GtkOverlayWindow& operator=(const GtkOverlayWindow&) = delete;

    void setFrame(const core::Rect& screenFrame) override;
    core::Rect frame() const override { return screenFrame; }
    void orderFront() override;
    void orderOut() override;
    bool isVisible() const override { return wanted; }
    bool isShowing() const override;
    void setNeedsDisplay(const core::Rect& rect) override;
    void setNeedsDisplayWhole() override;
    void display(std::span<const core::Rect> rects) override;

private:
    static void compositedChanged(GdkScreen* screen, gpointer self);
    static gboolean drawContent(GtkWidget* area, cairo_t* context, gpointer self);
    static gboolean mapped(GtkWidget* window, GdkEvent* event, gpointer self);
    static gboolean unmapped(GtkWidget* window, GdkEvent* event, gpointer self);
    void askToPaint(const GdkRectangle& rectangle);
    bool paintsItself() const;
    // A rectangle of the window's y-down points as the draw handler's y-up dirty rectangle.
    core::Rect dirtyPoints(const GdkRectangle& rectangle) const;
    // A y-up rectangle as whole y-down points of the window, covering it.
    GdkRectangle windowPoints(const core::Rect& rect) const;
    void placeWindow();
    void updateMapping();

    void reportShowing() const;

    OverlayHandlers handlers;
    OverlaySurface& surface;
    OverlaySurface::ListenerId surfaceListener = 0;
    GtkWidget* window = nullptr;
    GtkWidget* area = nullptr;
    // Null where frames go through GDK's per-frame buffer.
    std::unique_ptr<OverlayPainter> painter;
    core::Rect screenFrame;
    // The screen frame in root pixels, as last placed.
    GdkRectangle deviceArea{};
    bool wanted = false;
    // Off the screen while the window manager lifts the desktop layer over the desklets.
    bool steppedAside = false;
    bool isMapped = false;
};

class GtkWindowFactory final : public WindowFactory {
public:
    GtkWindowFactory(std::unique_ptr<OverlaySurface> overlaySurface,
                     OverlayPainterMaker painterMaker)
        : surface(std::move(overlaySurface)), makePainter(std::move(painterMaker)) {}
    std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                               OverlayHandlers handlers) override;

private:
    std::unique_ptr<OverlaySurface> surface;
    OverlayPainterMaker makePainter;
};

} // namespace desktop
