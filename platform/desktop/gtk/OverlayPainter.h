// How an overlay's frames reach its window when they bypass GTK's draw signal: a backend that
// puts pixels on the window by itself paints what was asked for, when it was asked for.
// Without a painter, frames go through GTK's own buffers.
#pragma once

#include <functional>
#include <gtk/gtk.h>
#include <memory>
#include <span>

namespace desktop {

// Larger than any window: stands for all of it.
inline constexpr GdkRectangle wholeWindow{0, 0, 1 << 20, 1 << 20};

// Paints the overlay's content into the context, for a dirty rectangle of the window's y-down
// points, at the window's scale.
using OverlayPaint = std::function<void(cairo_t* context, const GdkRectangle& dirty, int scale)>;

class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    // False once the painter has handed the window back to GTK's buffers for good.
    virtual bool isPainting() const = 0;
    // Notes a rectangle of the window's y-down points to be painted, without painting it.
    virtual void addPending(const GdkRectangle& rectangle) = 0;
    // Paints the rectangle from the main loop, soon.
    virtual void askToPaint(const GdkRectangle& rectangle) = 0;
    // Paints the rectangles at once, with whatever else is pending.
    virtual void display(std::span<const GdkRectangle> rectangles) = 0;
    // Paints the drawing area's clip for GTK's draw signal; false when GTK's context is to be
    // painted instead.
    virtual bool paintClip(const GdkRectangle& clip, int scale) = 0;
};

// The painter for an overlay's window and its drawing area; null where frames go through
// GTK's buffers.
using OverlayPainterMaker = std::function<std::unique_ptr<OverlayPainter>(
    GtkWidget* window, GtkWidget* area, OverlayPaint paint)>;

} // namespace desktop
