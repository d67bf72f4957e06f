/*
 * Sets up an image in System V shared memory and copies parts of it to an X window. The
 * constructor goes step by step and returns at the first failure, leaving the surface null; the
 * destructor undoes just the steps that were reached. For each frame, imageToPaint comes first and
 * waits out a copy still in flight, then the caller paints, then put queues the copies and notes
 * the last one's request number.
 */
#include "platform/desktop/x11/SharedFrame.h"

#include "platform/core/Log.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace desktop {

struct SharedFrame::Segment {
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    GC context = nullptr;
    bool attached = false;
};

bool SharedFrame::isAvailable(Display* display) {
    return XShmQueryExtension(display) == True;
}

SharedFrame::SharedFrame(Display* x11, unsigned long target, int width, int height)
    : display(x11), window(target), segment(std::make_unique<Segment>()) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.depth != 32) {
        core::logError("shared frame: the overlay window is not a 32-bit window");
        return;
    }
    // Made without pixel memory, because the image's bytes_per_line decides how much to allocate.
    segment->image = XShmCreateImage(display, attributes.visual, 32, ZPixmap, nullptr,
                                     &segment->info, unsigned(width), unsigned(height));
    if (!segment->image || segment->image->bits_per_pixel != 32) {
        core::logError("shared frame: no 32-bit shared image");
        return;
    }
    const std::size_t bytes = std::size_t(segment->image->bytes_per_line) * std::size_t(height);
    segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment->info.shmid < 0) {
        core::logError("shared frame: no shared memory segment");
        return;
    }
    // Mapped before the removal mark, since a marked segment with no one attached is destroyed.
    void* address = shmat(segment->info.shmid, nullptr, 0);
    // Marked for removal at once: the segment goes away with its last user, even after a crash.
    shmctl(segment->info.shmid, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) {
        core::logError("shared frame: the shared memory segment cannot be mapped");
        return;
    }
    segment->info.shmaddr = static_cast<char*>(address);
    segment->image->data = segment->info.shmaddr;
    segment->info.readOnly = True;
    if (!XShmAttach(display, &segment->info)) {
        core::logError("shared frame: the X server cannot attach the shared memory");
        return;
    }
    segment->attached = true;
    segment->context = XCreateGC(display, window, 0, nullptr);
    // XShmAttach only queues a request; the round trip makes a refusal by the server arrive as an
    // X error while the caller's error trap is still in place.
    XSync(display, False);
    surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(segment->info.shmaddr), CAIRO_FORMAT_ARGB32, width, height,
        segment->image->bytes_per_line);
}

SharedFrame::~SharedFrame() {
    if (surface) {
        cairo_surface_destroy(surface);
    }
    if (segment->context) {
        XFreeGC(display, segment->context);
    }
    if (segment->attached) {
        XShmDetach(display, &segment->info);
        // The round trip makes the server finish its copies and detach before the memory is
        // unmapped.
        XSync(display, False);
    }
    if (segment->info.shmaddr) {
        shmdt(segment->info.shmaddr);
    }
    if (segment->image) {
        segment->image->data = nullptr;
        XDestroyImage(segment->image);
    }
}

bool SharedFrame::hasSize(int width, int height) const {
    // False when no image was made; true does not mean ready, as later steps may have failed.
    return segment->image && segment->image->width == width && segment->image->height == height;
}

// The server handles requests in order, so once the connection has heard of any request at
// or after the last copy (its completion event, read by the main loop), the memory is free.
cairo_surface_t* SharedFrame::imageToPaint() {
    // With lastPut at 120, a last processed request of 118 forces a round trip, while 120 or later
    // needs none.
    if (putInFlight && LastKnownRequestProcessed(display) < lastPut) {
        XSync(display, False);
    }
    putInFlight = false;
    return surface;
}

void SharedFrame::put(std::span<const core::PixelRect> areas) {
    // Drawing that cairo still holds back must reach the shared pixels before the server reads
    // them.
    cairo_surface_flush(surface);
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const core::PixelRect& area = areas[index];
        // Only the last copy asks for a completion event: it implies all the others.
        const Bool last = index + 1 == areas.size() ? True : False;
        XShmPutImage(display, window, segment->context, segment->image, area.x, area.y, area.x,
                     area.y, unsigned(area.width), unsigned(area.height), last);
    }
    if (!areas.empty()) {
        // NextRequest is the number the next request will get, so with 121 there the last copy was
        // 120.
        lastPut = NextRequest(display) - 1;
        putInFlight = true;
        XFlush(display);
    }
}

} // namespace desktop
