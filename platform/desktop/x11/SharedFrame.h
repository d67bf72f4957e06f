// A window's content kept as an ARGB32 image in memory shared with the X server (MIT-SHM):
// painted where its pixels are at hand, then put on the window in one request, so the
// compositor never sees a half-drawn frame and no frame crosses the socket.
#pragma once

#include "platform/core/PixelRect.h"

#include <cairo.h>
#include <memory>
#include <span>

using Display = struct _XDisplay;

namespace desktop {

class SharedFrame {
public:
    // Whether the display can share memory with this process at all.
    static bool isAvailable(Display* display);

    // window: an X window of 32-bit depth whose pixels the image mirrors.
    SharedFrame(Display* display, unsigned long window, int width, int height);
    ~SharedFrame();
    SharedFrame(const SharedFrame&) = delete;
    SharedFrame& operator=(const SharedFrame&) = delete;

    bool isReady() const { return surface != nullptr; }
    bool hasSize(int width, int height) const;
    // An image surface on the shared pixels (y down, one unit per pixel), to paint the next
    // frame into; null unless ready. Waits first if the server may still be reading the last
    // frame put, which is rare: the server says when it is done, and by the next frame the
    // main loop has normally read that.
    cairo_surface_t* imageToPaint();
    // Asks the server to copy the areas of the image to the window, without waiting.
    void put(std::span<const core::PixelRect> areas);

private:
    struct Segment;
    Display* display;
    unsigned long window;
    std::unique_ptr<Segment> segment;
    cairo_surface_t* surface = nullptr;
    // The request number of the last copy put, while the server may still be reading it.
    unsigned long lastPut = 0;
    bool putInFlight = false;
};

} // namespace desktop
