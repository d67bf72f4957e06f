/*
 * Runs a saver scene inside a GTK window. The tick callback advances the scene by the time since
 * the last frame and queues a redraw, the draw handler paints the scene's current state, and
 * size-allocate passes the new size on to the scene. All three are static functions that get the
 * preview back from their data pointer, so they must be detached before the object goes. The
 * constructor sets everything up with the window still hidden; present() shows it.
 */
#include "kelvane/app/saverpart/GtkSaverPreview.h"

#include "platform/core/RandomSource.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr core::Size previewSize{860, 360};
// A window that was hidden or stalled advances by this much at most.
constexpr double longestStepSeconds = 0.1;

} // namespace

GtkSaverPreview::GtkSaverPreview(SaverPictures pictures, const SaverPreviewLook& look,
                                 const KelvaneWalkSettings& settings)
    : saver(std::move(pictures), previewSize,
            std::shared_ptr<core::RandomSource>(core::makeSystemRandomSource()), settings),
      window(gtk_window_new(GTK_WINDOW_TOPLEVEL)), area(gtk_drawing_area_new()) {
    apply(look);
    // Takes a reference besides the one GTK holds on a toplevel window, so the pointer stays valid
    // until the destructor's unref, even after gtk_widget_destroy.
    g_object_ref_sink(window);
    gtk_window_set_title(GTK_WINDOW(window), kelvaneText("Winter-Bildschirmschoner – Vorschau",
                                                         "Winter screen saver – Preview")
                                                 .c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), static_cast<int>(previewSize.width),
                                static_cast<int>(previewSize.height));
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(GTK_WINDOW(window), TRUE);
    // The handler hides the window and returns TRUE, which keeps GTK from destroying it; window
    // and area therefore stay usable for the next present().
    g_signal_connect(window, "delete-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);
    gtk_container_add(GTK_CONTAINER(window), area);
    g_signal_connect(area, "draw", G_CALLBACK(drawn), this);
    g_signal_connect(area, "size-allocate", G_CALLBACK(resized), this);
    tick = gtk_widget_add_tick_callback(area, ticked, this, nullptr);
    // Only the area is shown here, as showing a window does not show its children.
    gtk_widget_show(area);
}

GtkSaverPreview::~GtkSaverPreview() {
    // The callbacks hold a pointer to this object, so they go first, while the area still exists;
    // destroying the window destroys the area with it. The scene and the renderer are members and
    // outlive this body.
    gtk_widget_remove_tick_callback(area, tick);
    g_signal_handlers_disconnect_by_data(area, this);
    gtk_widget_destroy(window);
    g_object_unref(window);
}

void GtkSaverPreview::present() {
    gtk_widget_show(window);
    gtk_window_present(GTK_WINDOW(window));
}

void GtkSaverPreview::apply(const SaverPreviewLook& look) {
    saver.scene().setOptions(look.options);
    saver.scene().setChristmas(look.christmas);
}

void GtkSaverPreview::apply(const KelvaneWalkSettings& settings) {
    saver.apply(settings);
    gtk_widget_queue_draw(area);
}

gboolean GtkSaverPreview::drawn(GtkWidget* area, cairo_t* context, gpointer data) {
    auto* preview = static_cast<GtkSaverPreview*>(data);
    DrawContext drawContext;
    drawContext.backingScale = gtk_widget_get_scale_factor(area);
    drawContext.language = preview->saver.clockLanguage();
    // The scene clears what it paints; the window behind shows black like the saver's.
    cairo_set_source_rgb(context, 0, 0, 0);
    cairo_paint(context);
    preview->renderer.draw(context, preview->saver.scene(), drawContext);
    // TRUE ends the handling of the signal, so GTK's default drawing does not follow.
    return TRUE;
}

// Runs only while the window is on screen, so a hidden preview costs nothing.
gboolean GtkSaverPreview::ticked(GtkWidget* area, GdkFrameClock* clock, gpointer data) {
    auto* preview = static_cast<GtkSaverPreview*>(data);
    const gint64 now = gdk_frame_clock_get_frame_time(clock);
    // Frame times are in microseconds, and 0 marks that there was no frame yet, so the first step
    // is 0. A frame 16,667 microseconds after the last gives about 0.0167 seconds; after three
    // hidden seconds the step is cut from 3 to 0.1.
    const double step =
        preview->lastFrameMicroseconds == 0
            ? 0
            : std::min(static_cast<double>(now - preview->lastFrameMicroseconds) / 1e6,
                       longestStepSeconds);
    // Stores the real time even when the step was cut, so the time left out is dropped and not
    // caught up in later frames.
    preview->lastFrameMicroseconds = now;
    preview->saver.scene().advance(step);
    gtk_widget_queue_draw(area);
    return G_SOURCE_CONTINUE;
}

void GtkSaverPreview::resized(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    static_cast<GtkSaverPreview*>(data)->saver.resize(
        {static_cast<double>(allocation->width), static_cast<double>(allocation->height)});
}

} // namespace kelvane
