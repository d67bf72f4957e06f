/*
 * Turns a canvas into a PNG or JPEG file through gdk-pixbuf. writePicture has save write a
 * temporary neighbour, save gets its pixels from straightCopy, and straightCopy asks isOpaque
 * whether a PNG needs alpha. The temporary file is renamed to the target only after a successful
 * save, so a failed save leaves an existing picture as it was.
 */
#include "kelvane/resources/PictureFile.h"

#include "kelvane/scene/drawing/CairoHandles.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <system_error>

namespace resources {
namespace {

// Text rather than a number, because gdk_pixbuf_save takes its option values as strings.
constexpr const char* jpegQuality = "92";
// Level 4 packs a dithered 4K picture nearly as small as level 9 in a fraction of the time.
constexpr const char* pngCompression = "4";

bool isOpaque(const Canvas& canvas) {
    canvas.flush();
    for (int y = 0; y < canvas.height(); ++y) {
        for (const std::uint32_t pixel : canvas.row(y)) {
            if (pixel >> 24 != 0xffu) {
                return false;
            }
        }
    }
    return true;
}

// Cairo keeps premultiplied ARGB in native byte order; the files want straight RGB(A). JPEG
// has no alpha, and an opaque PNG needs none.
kelvane::ObjectHandle<GdkPixbuf> straightCopy(const Canvas& canvas, PictureFormat format) {
    // Decides between three and four bytes per pixel. The copy loop below must write as many as
    // the pixbuf was created with, or the pixels shift along the row.
    const bool keepsAlpha = format == PictureFormat::png && !isOpaque(canvas);
    kelvane::ObjectHandle<GdkPixbuf> pixbuf(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, keepsAlpha, 8, canvas.width(), canvas.height()));
    if (!pixbuf) {
        return pixbuf;
    }
    guchar* target = gdk_pixbuf_get_pixels(pixbuf.get());
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    canvas.flush();
    for (int y = 0; y < canvas.height(); ++y) {
        // Each row starts at a multiple of the stride, because gdk-pixbuf may pad the row ends.
        guchar* out = target + static_cast<std::ptrdiff_t>(y) * stride;
        for (const std::uint32_t pixel : canvas.row(y)) {
            const unsigned alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                // Dividing by alpha undoes the premultiplication, and adding alpha / 2 rounds to
                // nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 writes
                // 0, which avoids dividing by zero.
                const unsigned channel = (pixel >> shift) & 0xffu;
                *out++ = static_cast<guchar>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
            }
            if (keepsAlpha) {
                *out++ = static_cast<guchar>(alpha);
            }
        }
    }
    return pixbuf;
}

std::expected<void, core::Error> save(const Canvas& canvas, PictureFormat format,
                                      const std::string& path) {
    const auto pixbuf = straightCopy(canvas, format);
    if (!pixbuf) {
        return core::failure("cannot allocate the pixels for " + path);
    }
    GError* error = nullptr;
    const bool saved = format == PictureFormat::png
                           ? gdk_pixbuf_save(pixbuf.get(), path.c_str(), "png", &error,
                                             "compression", pngCompression, nullptr)
                           : gdk_pixbuf_save(pixbuf.get(), path.c_str(), "jpeg", &error, "quality",
                                             jpegQuality, nullptr);
    if (!saved) {
        // The message is copied before g_clear_error frees it.
        const std::string reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        return core::failure("cannot write " + path + ": " + reason);
    }
    return {};
}

} // namespace

std::string_view extensionOf(PictureFormat format) {
    return format == PictureFormat::png ? "png" : "jpg";
}

std::expected<void, core::Error> writePicture(const Canvas& canvas, PictureFormat format,
                                              const std::filesystem::path& path) {
    // The suffix follows the full name, as in picture.png.partial, so both files share a folder
    // and the rename need not cross file systems.
    const std::filesystem::path partial = path.string() + ".partial";
    const auto written = save(canvas, format, partial.string());
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return written;
    }
    std::error_code renameError;
    std::filesystem::rename(partial, path, renameError);
    if (renameError) {
        return core::failure("cannot move " + partial.string() +
                             " into place: " + renameError.message());
    }
    return {};
}

} // namespace resources
