// An overlay's frames painted into a frame shared with the X server and put on the window
// from the main loop, or at once, without GTK's frame clock and draw signal. What was asked
// for is kept as a pending region, so only that is painted and put. A display that cannot
// share memory with us (a remote one) hands the window back to GDK's buffers for good.
#pragma once

#include "platform/desktop/gtk/OverlayPainter.h"
#include "platform/desktop/x11/SharedFrame.h"

#include <memory>

namespace desktop {

class SharedFramePainter final : public OverlayPainter {
public:
    // The painter for the window, or null where its display cannot share memory at all.
    static std::unique_ptr<OverlayPainter> makeFor(GtkWidget* window, GtkWidget* area,
                                                   OverlayPaint paint);

    SharedFramePainter(GtkWidget* window, GtkWidget* area, OverlayPaint paint);
    ~SharedFramePainter() override;
    SharedFramePainter(const SharedFramePainter&) = delete;
    SharedFramePainter& operator=(const SharedFramePainter&) = delete;

    bool isPainting() const override { return active; }
    void addPending(const GdkRectangle& rectangle) override;
    void askToPaint(const GdkRectangle& rectangle) override;
    void display(std::span<const GdkRectangle> rectangles) override;
    bool paintClip(const GdkRectangle& clip, int scale) override;

private:
    static gboolean paintSoon(gpointer self);
    bool hasSharedFrame(const GtkAllocation& allocation, int scale);
    void paintPending();
    void paintAndPut(const GtkAllocation& allocation, const cairo_region_t* repaint, int scale);
    bool makeSharedFrame(int width, int height);
    void useGdkBuffers(gboolean buffered);
    void paintImage(const GtkAllocation& allocation, const cairo_region_t* repaint, int scale);

    GtkWidget* window;
    GtkWidget* area;
    OverlayPaint paint;
    bool active = true;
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
};

} // namespace desktop
