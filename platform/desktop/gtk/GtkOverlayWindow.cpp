/*
 * Keeps one transparent overlay window over a monitor and decides when it is on the screen and how
 * its pixels get there. The caller's wish, stepping aside and the compositing state meet in
 * updateMapping; the map and unmap events then record what really happened, and isShowing is
 * worked out from that. Repaint requests go to the painter while it paints by itself, and
 * otherwise through GTK's draw signal. On the way, rectangles are flipped between the callers'
 * y-up points and the window's y-down points by the height of screenFrame.
 */
#include "platform/desktop/gtk/GtkOverlayWindow.h"

#include "platform/desktop/gtk/CompositedMapping.h"
#include "platform/desktop/x11/GdkScreenList.h"

#include <cmath>
#include <utility>
#include <vector>

namespace desktop {

GtkOverlayWindow::GtkOverlayWindow(const Screen& screen, OverlayHandlers overlayHandlers,
                                   OverlaySurface& overlaySurface,
                                   const OverlayPainterMaker& makePainter)
    : handlers(std::move(overlayHandlers)), surface(overlaySurface), screenFrame(screen.frame) {
    // What the surface hides is part of the answer of isShowing, so a change there is reported
    // just like a mapping.
    surfaceListener = surface.addListener([this] { reportShowing(); });
    window = surface.makeWindow();
    GdkScreen* gdkScreen = gtk_widget_get_screen(window);

    area = gtk_drawing_area_new();
    gtk_widget_set_app_paintable(area, TRUE);
    if (handlers.draw) {
        painter = makePainter(window, area,
                              [this](cairo_t* context, const GdkRectangle& dirty, int scale) {
                                  handlers.draw(context, dirtyPoints(dirty), scale);
                              });
    } else {
        // The painter gets an empty function here, which throws when called, so it has to be
        // tested first.
        painter = makePainter(window, area, OverlayPaint());
    }
    gtk_container_add(GTK_CONTAINER(window), area);
    gtk_widget_show(area);
    g_signal_connect(area, "draw", G_CALLBACK(drawContent), this);
    g_signal_connect(window, "map-event", G_CALLBACK(mapped), this);
    g_signal_connect(window, "unmap-event", G_CALLBACK(unmapped), this);
    // The screen outlives this window, so the destructor has to disconnect this handler by itself.
    g_signal_connect(gdkScreen, "composited-changed", G_CALLBACK(compositedChanged), this);
    placeWindow();
    // The window exists on the server from the start, shown or not.
    gtk_widget_realize(window);
    // Needs a realized window, so it comes after gtk_widget_realize.
    surface.keepInLayer(window, DesktopLayerHandlers{.mapAnew =
                                                         [this] {
                                                             // Hiding does the unmapping; updateMapping then asks
                                                             // for the screen again only if the overlay is still
                                                             // wanted and has not stepped aside.
                                                             gtk_widget_hide(window);
                                                             updateMapping();
                                                         },
                                                     .stepAside =
                                                         [this](bool aside) {
                                                             // Leaves wanted alone, so isVisible stays true
                                                             // meanwhile and the overlay comes back without
                                                             // another orderFront.
                                                             steppedAside = aside;
                                                             updateMapping();
                                                         }});
}

GtkOverlayWindow::~GtkOverlayWindow() {
    // Its main-loop source and shared frame go while the window still exists.
    painter.reset();
    surface.removeListener(surfaceListener);
    surface.forget(window);
    // Destroying the window unmaps it, so the handlers go first; otherwise unmapped could run on
    // an object that is being torn down.
    g_signal_handlers_disconnect_by_data(window, this);
    g_signal_handlers_disconnect_by_data(area, this);
    g_signal_handlers_disconnect_by_data(gtk_widget_get_screen(window), this);
    gtk_widget_destroy(window);
    // Gives up the reference that makeWindow handed over; gtk_widget_destroy releases only GTK's
    // own.
    g_object_unref(window);
}

void GtkOverlayWindow::placeWindow() {
    // Kept for isShowing, which asks the surface about the rectangle where the window was last
    // placed.
    deviceArea = deviceRectangle(gtk_widget_get_display(window), screenFrame);
    surface.place(GTK_WINDOW(window), area, deviceArea);
}

void GtkOverlayWindow::setFrame(const core::Rect& newFrame) {
    // Stored first, because placeWindow and both flips read it. A new height moves every flipped
    // rectangle, hence the full repaint below.
    screenFrame = newFrame;
    placeWindow();
    setNeedsDisplayWhole();
}

void GtkOverlayWindow::orderFront() {
    // Only the wish changes at once, and isVisible with it; isShowing follows when the map event
    // arrives.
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
    // Being wanted is not enough: with wanted and steppedAside both true, the window is asked off
    // the screen.
    mapWhenComposited(window, wanted && !steppedAside ? Wanted::onScreen : Wanted::offScreen);
}

// A blanked screen, or one under a fullscreen window, shows nothing of the overlay, so there
// is nothing to animate or draw.
bool GtkOverlayWindow::isShowing() const {
    // The unmap event comes some time after orderOut, and isMapped is still true until then, so
    // wanted is tested as well.
    return wanted && isMapped && !surface.hides(deviceArea);
}

void GtkOverlayWindow::reportShowing() const {
    // Nothing is compared with the previous answer, so the handler may be called although
    // isShowing has not changed.
    if (handlers.showingChanged) {
        handlers.showingChanged();
    }
}

void GtkOverlayWindow::setNeedsDisplay(const core::Rect& rect) {
    askToPaint(windowPoints(rect));
}

void GtkOverlayWindow::setNeedsDisplayWhole() {
    askToPaint(wholeWindow);
}

bool GtkOverlayWindow::paintsItself() const {
    // Asked anew for each request, since a painter may hand the window back to GTK during its
    // life.
    return painter && painter->isPainting();
}

// A painter paints from the main loop, or at once by display, without GTK's frame clock and
// draw signal; GDK's buffers go through GTK as usual.
void GtkOverlayWindow::askToPaint(const GdkRectangle& rectangle) {
    if (paintsItself()) {
        painter->askToPaint(rectangle);
        return;
    }
    // GTK clips the area to the widget, so the oversized wholeWindow does no harm here.
    gtk_widget_queue_draw_area(area, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}

void GtkOverlayWindow::display(std::span<const core::Rect> rects) {
    if (!paintsItself()) {
        // GTK can only queue the rectangles; they are painted with its next draw signal, not
        // before this returns.
        for (const core::Rect& rect : rects) {
            setNeedsDisplay(rect);
        }
        return;
    }
    std::vector<GdkRectangle> rectangles;
    rectangles.reserve(rects.size());
    for (const core::Rect& rect : rects) {
        rectangles.push_back(windowPoints(rect));
    }
    painter->display(rectangles);
}

core::Rect GtkOverlayWindow::dirtyPoints(const GdkRectangle& rectangle) const {
    // In a window 1000 points high, a y-down rectangle at y 100 with height 50 becomes a y-up one
    // at y 850.
    return core::flippedRect(
        core::Rect(rectangle.x, rectangle.y, rectangle.width, rectangle.height),
        screenFrame.height());
}

GdkRectangle GtkOverlayWindow::windowPoints(const core::Rect& rect) const {
    // Rounded outwards in points, not in device pixels: an extent from 10.4 to 15.6 becomes 10 to
    // 16, so the edges are repainted too.
    const core::Rect device = core::flippedRect(rect, screenFrame.height()).integral();
    return {int(device.minX()), int(device.minY()), int(device.width()), int(device.height())};
}

gboolean GtkOverlayWindow::drawContent(GtkWidget* widget, cairo_t* context, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    GdkRectangle clip;
    if (!gdk_cairo_get_clip_rectangle(context, &clip)) {
        return TRUE;
    }
    if (!overlay->handlers.draw) {
        // With no draw handler the window is wiped to full transparency.
        cairo_set_operator(context, CAIRO_OPERATOR_CLEAR);
        cairo_paint(context);
        return TRUE;
    }
    const int scale = gtk_widget_get_scale_factor(widget);
    // Without a painter, or when it declines the clip, the content is drawn into GTK's own
    // context.
    if (!overlay->painter || !overlay->painter->paintClip(clip, scale)) {
        overlay->handlers.draw(context, overlay->dirtyPoints(clip), scale);
    }
    return TRUE;
}

// Set before mapping, the window manager's frame would keep a full input shape; emptied
// afterwards, clicks pass through to whatever lies below.
gboolean GtkOverlayWindow::mapped(GtkWidget* widget, GdkEvent*, gpointer self) {
    auto* overlay = static_cast<GtkOverlayWindow*>(self);
    // An empty region takes no input at all, whereas a null one would restore the full input
    // shape.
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
    if (overlay->painter) {
        // Only noted, not painted, so that the first painting after the next mapping covers the
        // whole window.
        overlay->painter->addPending(wholeWindow);
    }
    overlay->reportShowing();
    return FALSE;
}

std::unique_ptr<OverlayWindow> GtkWindowFactory::makeOverlay(const Screen& screen,
                                                             OverlayHandlers handlers) {
    // The overlay keeps a plain reference to the surface, so this factory must outlive the windows
    // it makes.
    return std::make_unique<GtkOverlayWindow>(screen, std::move(handlers), *surface, makePainter);
}

} // namespace desktop
