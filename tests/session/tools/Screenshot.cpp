// kelvane-screenshot: what the X server shows, as a PNG or as single pixels, for end-to-end
// tests. Reads the root window (so a compositor's output is included) with XGetImage.
//
//   kelvane-screenshot OUTPUT.png [x y width height]
//   kelvane-screenshot --pixel x y [x y ...]     prints "r g b" per point
//   kelvane-screenshot --from INPUT.png OUTPUT.png x y width height
//                                                 that area of a screenshot taken otherwise
//   kelvane-screenshot --from INPUT.png --pixel x y [x y ...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Takes pixels from one of two sources, the X root window or an existing PNG, and either writes an
// area of them to a new PNG or prints single points. main chooses by the argument pattern and
// settles the --from forms first, so these work without any X display. The X path converts each
// pixel through the server image's colour masks, while the file path leaves decoding to cairo.
// Both share the argument parsers and the exit codes: 0 for success, 1 when reading or writing
// fails, 2 for bad arguments or a point out of bounds.
struct Area {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

// Returns the exit code for bad arguments, so callers can write "return usage()".
int usage() {
    std::fprintf(stderr, "usage: kelvane-screenshot OUTPUT.png [x y width height]\n"
                         "       kelvane-screenshot --pixel x y [x y ...]\n"
                         "       kelvane-screenshot --from INPUT.png OUTPUT.png x y width height\n"
                         "       kelvane-screenshot --from INPUT.png --pixel x y [x y ...]\n");
    return 2;
}

// Accepts a whole decimal number only: "12px" and an empty string fail, and value is then left
// untouched. The limits keep the cast to int exact and also refuse overflowing input, which strtol
// clamps to the ends of long.
bool parseInteger(const char* text, int& value) {
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < -100000 || parsed > 100000) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

Area rootArea(Display* display) {
    Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    return {0, 0, static_cast<unsigned>(attributes.width),
            static_cast<unsigned>(attributes.height)};
}

// Channel value of a pixel for a mask such as 0xff0000, scaled to 0-255.
unsigned channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    // The mask's lowest set bit gives the shift; the zero check above matters because
    // __builtin_ctzl is undefined for 0. With a 5-bit red mask of 0xf800 the shift is 11 and the
    // maximum 31, so a field of 31 becomes 255 and one of 16 becomes 131.
    int shift = __builtin_ctzl(mask);
    unsigned long maximum = mask >> shift;
    return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / maximum);
}

int writePicture(Display* display, const char* output, Area area) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                              area.height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "kelvane-screenshot: cannot read the screen area\n");
        return 1;
    }
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(area.width), static_cast<int>(area.height));
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (unsigned row = 0; row < area.height; ++row) {
        // The stride counts bytes, so the row is located on the byte pointer before the cast to
        // 32-bit pixels.
        auto* line = reinterpret_cast<std::uint32_t*>(data + row * stride);
        for (unsigned column = 0; column < area.width; ++column) {
            // XGetPixel hides the server's byte order and bits per pixel; the masks then say where
            // each colour lies. The result is packed as 0xRRGGBB, the layout RGB24 expects, with
            // the top byte unused.
            unsigned long pixel = XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
            line[column] = channel(pixel, image->red_mask) << 16 |
                           channel(pixel, image->green_mask) << 8 |
                           channel(pixel, image->blue_mask);
        }
    }
    // The pixels were written behind cairo's back, so it must be told before it reads the surface
    // again.
    cairo_surface_mark_dirty(surface);
    // The status is kept so that both images are released before success or failure is reported.
    cairo_status_t status = cairo_surface_write_to_png(surface, output);
    cairo_surface_destroy(surface);
    XDestroyImage(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "kelvane-screenshot: cannot write %s: %s\n", output,
                     cairo_status_to_string(status));
        return 1;
    }
    return 0;
}

// count and arguments cover just the coordinates, which must form at least one whole pair. Points
// are handled one by one, so those before a bad one have already been printed when the call fails.
int printPixels(Display* display, int count, char** arguments) {
    if (count < 2 || count % 2 != 0) {
        return usage();
    }
    Area screen = rootArea(display);
    for (int index = 0; index < count; index += 2) {
        int x = 0;
        int y = 0;
        // Parsing comes first in the chain, so the bounds are tested only on valid numbers. On a
        // 1920 pixel wide screen the last accepted x is 1919.
        if (!parseInteger(arguments[index], x) || !parseInteger(arguments[index + 1], y) || x < 0 ||
            y < 0 || x >= static_cast<int>(screen.width) || y >= static_cast<int>(screen.height)) {
            std::fprintf(stderr, "kelvane-screenshot: point outside the screen\n");
            return 2;
        }
        // Fetches a 1x1 image for each point instead of the whole screen, which is why the pixel
        // is then read at 0, 0. Points of one call are therefore sampled at slightly different
        // moments.
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return 1;
        }
        unsigned long pixel = XGetPixel(image, 0, 0);
        std::printf("%u %u %u\n", channel(pixel, image->red_mask),
                    channel(pixel, image->green_mask), channel(pixel, image->blue_mask));
        XDestroyImage(image);
    }
    return 0;
}

bool parseArea(char** arguments, Area& area) {
    int width = 0;
    int height = 0;
    // Size is parsed into signed integers so that zero and negative values are refused before they
    // could turn into huge unsigned ones. The origin may be negative. On failure area may already
    // hold a new x or y, so callers must not use it.
    if (!parseInteger(arguments[0], area.x) || !parseInteger(arguments[1], area.y) ||
        !parseInteger(arguments[2], width) || !parseInteger(arguments[3], height) || width <= 0 ||
        height <= 0) {
        return false;
    }
    area.width = static_cast<unsigned>(width);
    area.height = static_cast<unsigned>(height);
    return true;
}

// Desktops whose screen is not on the X root (a Wayland compositor's) are shot by their own
// tools; the same areas are cut from those pictures.
int cutPicture(const char* input, const char* output, Area area) {
    cairo_surface_t* picture = cairo_image_surface_create_from_png(input);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "kelvane-screenshot: cannot read %s\n", input);
        cairo_surface_destroy(picture);
        return 1;
    }
    cairo_surface_t* part = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(area.width), static_cast<int>(area.height));
    cairo_t* context = cairo_create(part);
    // Shifts the picture so that the area's corner lands on the origin: for an area at 100, 50 the
    // picture's pixel 100, 50 becomes 0, 0 of the part. Where the area reaches beyond the picture,
    // the part is black.
    cairo_set_source_surface(context, picture, -area.x, -area.y);
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_status_t status = cairo_surface_write_to_png(part, output);
    cairo_surface_destroy(part);
    cairo_surface_destroy(picture);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

int printPicturePixels(const char* input, int count, char** arguments) {
    if (count < 2 || count % 2 != 0) {
        return usage();
    }
    cairo_surface_t* picture = cairo_image_surface_create_from_png(input);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "kelvane-screenshot: cannot read %s\n", input);
        cairo_surface_destroy(picture);
        return 1;
    }
    // Pending drawing has to be finished before the pixel memory is read directly.
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    int status = 0;
    for (int index = 0; index < count && status == 0; index += 2) {
        int x = 0;
        int y = 0;
        // Unlike the area form, a point beyond the picture is an error here and ends the run with
        // 2.
        if (!parseInteger(arguments[index], x) || !parseInteger(arguments[index + 1], y) || x < 0 ||
            y < 0 || x >= width || y >= height) {
            std::fprintf(stderr, "kelvane-screenshot: point outside the picture\n");
            status = 2;
            break;
        }
        // Screenshots are opaque, so the premultiplied channels are the colour.
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        std::printf("%u %u %u\n", (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
    }
    cairo_surface_destroy(picture);
    return status;
}

} // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        return usage();
    }
    // Tested before the general --from form, which would otherwise take "--pixel" for the output
    // name. The count check comes before arguments[3] is touched. With no coordinates, count - 4
    // is 0 and the callee prints the usage.
    if (std::strcmp(arguments[1], "--from") == 0 && count >= 4 &&
        std::strcmp(arguments[3], "--pixel") == 0) {
        return printPicturePixels(arguments[2], count - 4, arguments + 4);
    }
    if (std::strcmp(arguments[1], "--from") == 0) {
        Area area;
        // Eight means the program name, --from, input, output and the four numbers that start at
        // arguments + 4.
        return count == 8 && parseArea(arguments + 4, area)
                   ? cutPicture(arguments[2], arguments[3], area)
                   : usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kelvane-screenshot: cannot open the display\n");
        return 1;
    }
    int status = 0;
    if (std::strcmp(arguments[1], "--pixel") == 0) {
        status = printPixels(display, count - 2, arguments + 2);
    } else if (count == 2) {
        // No area given, so the whole root window is written.
        status = writePicture(display, arguments[1], rootArea(display));
    } else if (count == 6) {
        Area area;
        status =
            parseArea(arguments + 2, area) ? writePicture(display, arguments[1], area) : usage();
    } else {
        status = usage();
    }
    // The display forms all meet here instead of returning early, so the connection is closed
    // whatever the status.
    XCloseDisplay(display);
    return status;
}
