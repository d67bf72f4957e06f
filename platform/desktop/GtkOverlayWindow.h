// Overlay windows made with GTK on X11: ARGB, undecorated, in the desktop layer (kept above
// other programs' desktop windows), sticky, skipped by taskbar and pager, never focused,
// with an empty input shape once mapped.
#pragma once

#include "platform/desktop/DesktopLayerStacking.h"
#include "platform/desktop/FullscreenWatch.h"
#include "platform/desktop/OverlayWindow.h"
#include "platform/desktop/ScreenBlanking.h"
#include "platform/desktop/SharedFrame.h"

#include <gtk/gtk.h>
#include <memory>

namespace desktop {

class GtkOverlayWindow final : public OverlayWindow {
public:
    GtkOverlayWindow(const Screen& screen, OverlayHandlers handlers, ScreenBlanking& blanking,
                     FullscreenWatch& fullscreen, DesktopLayerStacking& stacking);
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
    static gboolean paintSoon(gpointer self);
    void askToPaint(const GdkRectangle& rectangle);
    bool paintShared(GtkWidget* widget, const GdkRectangle& clip, int scale);
    bool hasSharedFrame(const GtkAllocation& allocation, int scale);
    void paintPending();
    void paintAndPut(const GtkAllocation& allocation, const cairo_region_t* repaint, int scale);
    bool makeSharedFrame(int width, int height);
    void useGdkBuffers(gboolean buffered);
    void paintImage(const GtkAllocation& allocation, const cairo_region_t* repaint, int scale);
    void addPending(const GdkRectangle& rectangle);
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
    // How frames reach the window: GDK's per-frame buffer, or a frame shared with the server.
    enum class PaintPath { gtkBuffer, sharedFrame };
    PaintPath paintPath = PaintPath::gtkBuffer;
    std::unique_ptr<SharedFrame> sharedFrame;
    struct RegionRelease {
        void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
    };
    using RegionHandle = std::unique_ptr<cairo_region_t, RegionRelease>;
    // What the current frame clock frame has put on the window so far.
    gint64 paintedFrame = -1;
    RegionHandle paintedArea;
    // Asked to be repainted and not painted yet, in the window's y-down points.
    RegionHandle pending;
    // The main-loop source that paints what is pending into the shared frame.
    guint paintSource = 0;
    core::Rect screenFrame;
    // The screen frame in root pixels, as last placed.
    GdkRectangle deviceArea{};
    bool wanted = false;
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
