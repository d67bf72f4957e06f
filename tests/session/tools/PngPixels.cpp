// kelvane-png-pixels PICTURE.png x y [x y ...]: prints "r g b" of each point of a picture,
// such as a Wayland compositor's screenshot; "none" where the picture has nothing there.
#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Loads the picture, repaints it into a surface of known pixel layout and reads the requested
// points straight from memory, printing one line per point in argument order. A point outside the
// picture or fully transparent gives "none" and does not stop the rest.
int main(int count, char** arguments) {
    // The program name and the picture make two, so whole x y pairs keep the count even: 4 for one
    // point, 6 for two.
    if (count < 4 || count % 2 != 0) {
        std::fprintf(stderr, "usage: kelvane-png-pixels PICTURE.png x y [x y ...]\n");
        return 2;
    }
    cairo_surface_t* picture = cairo_image_surface_create_from_png(arguments[1]);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "kelvane-png-pixels: cannot read %s\n", arguments[1]);
        cairo_surface_destroy(picture);
        return 1;
    }
    cairo_surface_t* argb =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(picture),
                                   cairo_image_surface_get_height(picture));
    cairo_t* context = cairo_create(argb);
    cairo_set_source_surface(context, picture, 0, 0);
    // SOURCE copies alpha along with colour, so transparent areas stay recognisable below.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_flush(argb);
    const int width = cairo_image_surface_get_width(argb);
    const int height = cairo_image_surface_get_height(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    for (int index = 2; index + 1 < count; index += 2) {
        const int x = std::atoi(arguments[index]);
        const int y = std::atoi(arguments[index + 1]);
        if (x < 0 || y < 0 || x >= width || y >= height) {
            std::printf("none\n");
            continue;
        }
        // Rows are stride bytes apart, which may exceed width * 4. A word of 0xff102030 has alpha
        // 0xff and prints "16 32 48".
        const auto pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
        if ((pixel >> 24) == 0) {
            std::printf("none\n");
            continue;
        }
        std::printf("%u %u %u\n", (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
    }
    cairo_surface_destroy(argb);
    cairo_surface_destroy(picture);
    return 0;
}
