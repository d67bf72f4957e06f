// Overlay windows made with GTK on X11: ARGB, undecorated, in the desktop layer (kept above
// other programs' desktop windows), sticky, skipped by taskbar and pager, never focused, with
// an empty input shape once mapped. Frames go through the painter it is made with, or through
// GTK's own buffers where it has none.
#pragma once

#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/gtk/OverlayPainter.h"
#include "platform/desktop/x11/DesktopLayerStacking.h"
#include "platform/desktop/x11/FullscreenWatch.h"
#include "platform/desktop/x11/ScreenBlanking.h"

#include <gtk/gtk.h>
#include <memory>

namespace desktop {

class GtkOverlayWindow final : public OverlayWindow {
public:
    GtkOverlayWindow(const Screen& screen, OverlayHandlers handlers, ScreenBlanking& blanking,
                     FullscreenWatch& fullscreen, DesktopLayerStacking& stacking,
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
    ScreenBlanking& blanking;
    ScreenBlanking::ListenerId blankingListener = 0;
    FullscreenWatch& fullscreen;
    FullscreenWatch::ListenerId fullscreenListener = 0;
    DesktopLayerStacking& stacking;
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
    explicit GtkWindowFactory(GdkDisplay* display)
        : blanking(display), fullscreen(display), stacking(display) {}
    std::unique_ptr<OverlayWindow> makeOverlay(const Screen& screen,
                                               OverlayHandlers handlers) override;

private:
    ScreenBlanking blanking;
    FullscreenWatch fullscreen;
    DesktopLayerStacking stacking;
};

} // namespace desktop
