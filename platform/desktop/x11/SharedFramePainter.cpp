#include "platform/desktop/x11/SharedFramePainter.h"

#include "platform/core/Log.h"

#include <gdk/gdkx.h>
#include <utility>
#include <vector>

namespace desktop {

std::unique_ptr<OverlayPainter> SharedFramePainter::makeFor(GtkWidget* window, GtkWidget* area,
                                                            OverlayPaint paint) {
    if (!SharedFrame::isAvailable(GDK_DISPLAY_XDISPLAY(gtk_widget_get_display(window)))) {
        return nullptr;
    }
    return std::make_unique<SharedFramePainter>(window, area, std::move(paint));
}

// Frames go straight to the window from shared memory; GDK's own buffer for each frame would
// only be cleared and copied once more.
SharedFramePainter::SharedFramePainter(GtkWidget* overlayWindow, GtkWidget* drawingArea,
                                       OverlayPaint overlayPaint)
    : window(overlayWindow), area(drawingArea), paint(std::move(overlayPaint)) {
    useGdkBuffers(FALSE);
}

SharedFramePainter::~SharedFramePainter() {
    if (paintSource != 0) {
        g_source_remove(paintSource);
    }
}

void SharedFramePainter::askToPaint(const GdkRectangle& rectangle) {
    addPending(rectangle);
    if (paintSource == 0) {
        paintSource = g_idle_add_full(GDK_PRIORITY_REDRAW, paintSoon, this, nullptr);
    }
}

// No main-loop source is made for what is painted at once.
void SharedFramePainter::display(std::span<const GdkRectangle> rectangles) {
    for (const GdkRectangle& rectangle : rectangles) {
        addPending(rectangle);
    }
    if (paintSource != 0) {
        g_source_remove(paintSource);
        paintSource = 0;
    } else if (rectangles.empty()) {
        return;
    }
    paintPending();
}

gboolean SharedFramePainter::paintSoon(gpointer self) {
    auto* painter = static_cast<SharedFramePainter*>(self);
    painter->paintSource = 0;
    painter->paintPending();
    return G_SOURCE_REMOVE;
}

// An unmapped window keeps what is pending for the expose that comes with mapping it; the
// fallback to GDK's buffers repaints it whole.
void SharedFramePainter::paintPending() {
    if (!paint || !pending || !gtk_widget_get_mapped(area)) {
        return;
    }
    GtkAllocation allocation;
    gtk_widget_get_allocation(area, &allocation);
    const int scale = gtk_widget_get_scale_factor(area);
    if (!hasSharedFrame(allocation, scale)) {
        gtk_widget_queue_draw(area);
        return;
    }
    const GdkRectangle bounds{0, 0, allocation.width, allocation.height};
    RegionHandle repaint(std::exchange(pending, RegionHandle(cairo_region_create())));
    cairo_region_intersect_rectangle(repaint.get(), &bounds);
    if (!cairo_region_is_empty(repaint.get())) {
        paintAndPut(allocation, repaint.get(), scale);
    }
}

// Whether there is a shared frame of the allocation's size, made now if needed.
bool SharedFramePainter::hasSharedFrame(const GtkAllocation& allocation, int scale) {
    if (!active) {
        return false;
    }
    const int width = allocation.width * scale;
    const int height = allocation.height * scale;
    return (sharedFrame && sharedFrame->hasSize(width, height)) || makeSharedFrame(width, height);
}

// Paints the clip into the shared frame and puts it on the window; false when the window has
// no shared frame to paint into.
bool SharedFramePainter::paintClip(const GdkRectangle& clip, int scale) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(area, &allocation);
    if (!hasSharedFrame(allocation, scale)) {
        return false;
    }
    // Without GDK's buffer, GTK hands out the same frame's area once per window it spans;
    // what this frame already put on the window is not painted again.
    const gint64 frame = gdk_frame_clock_get_frame_counter(gtk_widget_get_frame_clock(area));
    if (frame != paintedFrame) {
        paintedFrame = frame;
        paintedArea.reset(cairo_region_create());
    }
    if (cairo_region_contains_rectangle(paintedArea.get(), &clip) == CAIRO_REGION_OVERLAP_IN) {
        return true;
    }
    cairo_region_union_rectangle(paintedArea.get(), &clip);
    // The clip spans the whole window whatever was asked for, so only what was asked for is
    // painted and put on the window; a clip with nothing asked for (an expose) is painted
    // whole.
    RegionHandle repaint(cairo_region_copy(pending.get()));
    cairo_region_intersect_rectangle(repaint.get(), &clip);
    if (cairo_region_is_empty(repaint.get())) {
        cairo_region_union_rectangle(repaint.get(), &clip);
    }
    cairo_region_subtract(pending.get(), repaint.get());
    paintAndPut(allocation, repaint.get(), scale);
    return true;
}

// The areas are put together after the whole repaint is painted, so the compositor never
// sees a half-drawn frame.
void SharedFramePainter::paintAndPut(const GtkAllocation& allocation, const cairo_region_t* repaint,
                                     int scale) {
    paintImage(allocation, repaint, scale);
    std::vector<core::PixelRect> areas(std::size_t(cairo_region_num_rectangles(repaint)));
    for (std::size_t index = 0; index < areas.size(); ++index) {
        GdkRectangle part;
        cairo_region_get_rectangle(repaint, int(index), &part);
        areas[index] =
            core::PixelRect{(allocation.x + part.x) * scale, (allocation.y + part.y) * scale,
                            part.width * scale, part.height * scale};
    }
    sharedFrame->put(areas);
}

// A display that cannot share memory with us (a remote one) says so only through an X
// error; the window then goes back to GDK's buffers for good.
bool SharedFramePainter::makeSharedFrame(int width, int height) {
    GdkWindow* native = gtk_widget_get_window(window);
    GdkDisplay* display = gdk_window_get_display(native);
    gdk_x11_display_error_trap_push(display);
    sharedFrame.reset();
    sharedFrame = std::make_unique<SharedFrame>(GDK_WINDOW_XDISPLAY(native), GDK_WINDOW_XID(native),
                                                width, height);
    const bool failed = gdk_x11_display_error_trap_pop(display) != 0 || !sharedFrame->isReady();
    if (failed) {
        core::logWarning("overlay frames cannot be shared with the X server; using GDK's buffers");
        gdk_x11_display_error_trap_push(display);
        sharedFrame.reset();
        gdk_x11_display_error_trap_pop_ignored(display);
        active = false;
        pending.reset();
        useGdkBuffers(TRUE);
        return false;
    }
    addPending(wholeWindow);
    return true;
}

void SharedFramePainter::useGdkBuffers(gboolean buffered) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_set_double_buffered(window, buffered);
    gtk_widget_set_double_buffered(area, buffered);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void SharedFramePainter::paintImage(const GtkAllocation& allocation, const cairo_region_t* repaint,
                                    int scale) {
    cairo_surface_t* image = sharedFrame->imageToPaint();
    cairo_surface_set_device_scale(image, scale, scale);
    cairo_t* painting = cairo_create(image);
    cairo_translate(painting, allocation.x, allocation.y);
    gdk_cairo_region(painting, repaint);
    cairo_clip(painting);
    GdkRectangle extents;
    cairo_region_get_extents(repaint, &extents);
    paint(painting, extents, scale);
    cairo_destroy(painting);
}

// Only the shared frame paints from what was asked for; GDK's buffers keep their own record.
void SharedFramePainter::addPending(const GdkRectangle& rectangle) {
    if (!active) {
        return;
    }
    if (!pending) {
        pending.reset(cairo_region_create());
    }
    cairo_region_union_rectangle(pending.get(), &rectangle);
}

} // namespace desktop
