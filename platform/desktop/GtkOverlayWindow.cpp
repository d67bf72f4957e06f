#include "platform/desktop/GtkOverlayWindow.h"

#include "platform/core/Log.h"
#include "platform/desktop/CompositedMapping.h"
#include "platform/desktop/DesktopLayerWindow.h"
#include "platform/desktop/GdkScreenList.h"

#include <cmath>
#include <gdk/gdkx.h>
#include <utility>
#include <vector>

namespace desktop {
namespace {

// Larger than any window: stands for all of it.
constexpr GdkRectangle wholeArea{0, 0, 1 << 20, 1 << 20};

} // namespace

GtkOverlayWindow::GtkOverlayWindow(const Screen& screen, OverlayHandlers overlayHandlers,
                                   ScreenBlanking& screenBlanking, FullscreenWatch& fullscreenWatch,
                                   DesktopLayerStacking& desktopStacking)
    : handlers(std::move(overlayHandlers)), blanking(screenBlanking), fullscreen(fullscreenWatch),
      stacking(desktopStacking), screenFrame(screen.frame) {
    blankingListener = blanking.addListener([this] { reportShowing(); });
    fullscreenListener = fullscreen.addListener([this] { reportShowing(); });
    window = makeDesktopLayerWindow("Kelvane", DesktopLayer::desktop);
    GdkScreen* gdkScreen = gtk_widget_get_screen(window);

    area = gtk_drawing_area_new();
    gtk_widget_set_app_paintable(area, TRUE);
    if (SharedFrame::isAvailable(GDK_DISPLAY_XDISPLAY(gtk_widget_get_display(window)))) {
        // Frames go straight to the window from shared memory; GDK's own buffer for each
        // frame would only be cleared and copied once more.
        paintPath = PaintPath::sharedFrame;
        useGdkBuffers(FALSE);
    }
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_widget_show(area);
    g_signal_connect(area, "draw", G_CALLBACK(drawContent), this);
    g_signal_connect(window, "map-event", G_CALLBACK(mapped), this);
    g_signal_connect(window, "unmap-event", G_CALLBACK(unmapped), this);
    g_signal_connect(gdkScreen, "composited-changed", G_CALLBACK(compositedChanged), this);
    placeWindow();
    // The window exists on the server from the start, shown or not.
    gtk_widget_realize(window);
    stacking.add(gtk_widget_get_window(window), [this] {
        gtk_widget_hide(window);
        updateMapping();
    });
}

GtkOverlayWindow::~GtkOverlayWindow() {
    if (paintSource != 0) {
        g_source_remove(paintSource);
    }
    blanking.removeListener(blankingListener);
    fullscreen.removeListener(fullscreenListener);
    stacking.remove(gtk_widget_get_window(window));
    g_signal_handlers_disconnect_by_data(window, this);
    g_signal_handlers_disconnect_by_data(area, this);
    g_signal_handlers_disconnect_by_data(gtk_widget_get_screen(window), this);
    gtk_widget_destroy(window);
    g_object_unref(window);
}

// A monitor-sized undecorated window counts as fullscreen to some window managers and
// jumps above the panel, so the window leaves out the monitor's bottom row.
void GtkOverlayWindow::placeWindow() {
    deviceArea = deviceRectangle(gtk_widget_get_display(window), screenFrame);
    const int height = std::max(deviceArea.height - 1, 1);
    gtk_widget_set_size_request(area, deviceArea.width, height);
    gtk_window_set_default_size(GTK_WINDOW(window), deviceArea.width, height);
    gtk_window_move(GTK_WINDOW(window), deviceArea.x, deviceArea.y);
    gtk_window_resize(GTK_WINDOW(window), deviceArea.width, height);
}

void GtkOverlayWindow::setFrame(const core::Rect& newFrame) {
    screenFrame = newFrame;
    placeWindow();
    setNeedsDisplayWhole();
}

void GtkOverlayWindow::orderFront() {
    wanted = true;
    updateMapping();
}

void GtkOverlayWindow::orderOut() {
    wanted = false;
    updateMapping();
}

void GtkOverlayWindow::compositedChanged(GdkScreen*, gpointer self) {
    static_cast<GtkOverlayWindow*>(self)->updateMapping();
}

void GtkOverlayWindow::updateMapping() {
    mapWhenComposited(window, wanted ? Wanted::onScreen : Wanted::offScreen);
}

// A blanked screen, or one under a fullscreen window, shows nothing of the overlay, so there
// is nothing to animate or draw.
bool GtkOverlayWindow::isShowing() const {
    return wanted && isMapped && !blanking.isBlanked() && !fullscreen.covers(deviceArea);
}

void GtkOverlayWindow::reportShowing() const {
    if (handlers.showingChanged) {
        handlers.showingChanged();
    }
}

void GtkOverlayWindow::setNeedsDisplay(const core::Rect& rect) {
    askToPaint(windowPoints(rect));
}

void GtkOverlayWindow::setNeedsDisplayWhole() {
    askToPaint(wholeArea);
}

// The shared frame is painted from the main loop, or at once by display, without
// GTK's frame clock and draw signal; GDK's buffers go through GTK as usual.
void GtkOverlayWindow::askToPaint(const GdkRectangle& rectangle) {
    if (paintPath == PaintPath::gtkBuffer) {
        gtk_widget_queue_draw_area(area, rectangle.x, rectangle.y, rectangle.width,
                                   rectangle.height);
        return;
    }
    addPending(rectangle);
    if (paintSource == 0) {
        paintSource = g_idle_add_full(GDK_PRIORITY_REDRAW, paintSoon, this, nullptr);
    }
}

// No main-loop source is made for what is painted at once.
void GtkOverlayWindow::display(std::span<const core::Rect> rects) {
    if (paintPath == PaintPath::gtkBuffer) {
        for (const core::Rect& rect : rects) {
            setNeedsDisplay(rect);
        }
        return;
    }
    for (const core::Rect& rect : rects) {
        addPending(windowPoints(rect));
    }
    if (paintSource != 0) {
        g_source_remove(paintSource);
        paintSource = 0;
    } else if (rects.empty()) {
        return;
    }
    paintPending();
}

gboolean GtkOverlayWindow::paintSoon(gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    overlay->paintSource = 0;
    overlay->paintPending();
    return G_SOURCE_REMOVE;
}

// An unmapped window keeps what is pending for the expose that comes with mapping it; the
// fallback to GDK's buffers repaints it whole.
void GtkOverlayWindow::paintPending() {
    if (!handlers.draw || !pending || !gtk_widget_get_mapped(area)) {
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
bool GtkOverlayWindow::hasSharedFrame(const GtkAllocation& allocation, int scale) {
    if (paintPath == PaintPath::gtkBuffer) {
        return false;
    }
    const int width = allocation.width * scale;
    const int height = allocation.height * scale;
    return (sharedFrame && sharedFrame->hasSize(width, height)) || makeSharedFrame(width, height);
}

// Paints the clip into the shared frame and puts it on the window; false when the window has
// no shared frame to paint into.
bool GtkOverlayWindow::paintShared(GtkWidget* widget, const GdkRectangle& clip, int scale) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    if (!hasSharedFrame(allocation, scale)) {
        return false;
    }
    // Without GDK's buffer, GTK hands out the same frame's area once per window it spans;
    // what this frame already put on the window is not painted again.
    const gint64 frame = gdk_frame_clock_get_frame_counter(gtk_widget_get_frame_clock(widget));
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
void GtkOverlayWindow::paintAndPut(const GtkAllocation& allocation, const cairo_region_t* repaint,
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
bool GtkOverlayWindow::makeSharedFrame(int width, int height) {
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
        paintPath = PaintPath::gtkBuffer;
        pending.reset();
        useGdkBuffers(TRUE);
        return false;
    }
    addPending(wholeArea);
    return true;
}

void GtkOverlayWindow::useGdkBuffers(gboolean buffered) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_set_double_buffered(window, buffered);
    gtk_widget_set_double_buffered(area, buffered);
    G_GNUC_END_IGNORE_DEPRECATIONS
}

void GtkOverlayWindow::paintImage(const GtkAllocation& allocation, const cairo_region_t* repaint,
                                  int scale) {
    cairo_surface_t* image = sharedFrame->imageToPaint();
    cairo_surface_set_device_scale(image, scale, scale);
    cairo_t* painting = cairo_create(image);
    cairo_translate(painting, allocation.x, allocation.y);
    gdk_cairo_region(painting, repaint);
    cairo_clip(painting);
    GdkRectangle extents;
    cairo_region_get_extents(repaint, &extents);
    handlers.draw(painting, dirtyPoints(extents), scale);
    cairo_destroy(painting);
}

core::Rect GtkOverlayWindow::dirtyPoints(const GdkRectangle& rectangle) const {
    return core::flippedRect(
        core::Rect(rectangle.x, rectangle.y, rectangle.width, rectangle.height),
        screenFrame.height());
}

GdkRectangle GtkOverlayWindow::windowPoints(const core::Rect& rect) const {
    const core::Rect device = core::flippedRect(rect, screenFrame.height()).integral();
    return {int(device.minX()), int(device.minY()), int(device.width()), int(device.height())};
}

// Only the shared frame paints from what was asked for; GDK's buffers keep their own record.
void GtkOverlayWindow::addPending(const GdkRectangle& rectangle) {
    if (paintPath == PaintPath::gtkBuffer) {
        return;
    }
    if (!pending) {
        pending.reset(cairo_region_create());
    }
    cairo_region_union_rectangle(pending.get(), &rectangle);
}

gboolean GtkOverlayWindow::drawContent(GtkWidget* widget, cairo_t* context, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    GdkRectangle clip;
    if (!gdk_cairo_get_clip_rectangle(context, &clip)) {
        return TRUE;
    }
    if (!overlay->handlers.draw) {
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_paint(context);
        return TRUE;
    }
    const int scale = gtk_widget_get_scale_factor(widget);
    if (!overlay->paintShared(widget, clip, scale)) {
        overlay->handlers.draw(context, overlay->dirtyPoints(clip), scale);
    }
    return TRUE;
}

// Set before mapping, the window manager's frame would keep a full input shape; emptied
// afterwards, clicks pass through to whatever lies below.
gboolean GtkOverlayWindow::mapped(GtkWidget* widget, GdkEvent*, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    cairo_region_t* empty = cairo_region_create();
    gdk_window_input_shape_combine_region(gtk_widget_get_window(widget), empty, 0, 0);
    cairo_region_destroy(empty);
    overlay->isMapped = true;
    overlay->reportShowing();
    return FALSE;
}

gboolean GtkOverlayWindow::unmapped(GtkWidget*, GdkEvent*, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    overlay->isMapped = false;
    // The server keeps nothing of an unmapped window's pixels.
    overlay->addPending(wholeArea);
    overlay->reportShowing();
    return FALSE;
}

std::unique_ptr<OverlayWindow> GtkWindowFactory::makeOverlay(const Screen& screen,
                                                             OverlayHandlers handlers) {
    return std::make_unique<GtkOverlayWindow>(screen, std::move(handlers), blanking, fullscreen,
                                              stacking);
}

} // namespace desktop
