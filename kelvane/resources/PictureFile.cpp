#include "kelvane/resources/PictureFile.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <memory>
#include <system_error>

namespace resources {
namespace {

constexpr const char* jpegQuality = "92";

std::expected<void, core::Error> writePng(const Canvas& canvas, const std::string& path) {
    const cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        return core::failure("cannot write " + path + ": " + cairo_status_to_string(status));
    }
    return {};
}

// Cairo keeps premultiplied ARGB in native byte order; JPEG wants straight RGB.
std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> opaqueCopy(const Canvas& canvas) {
    GdkPixbuf* pixbuf =
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, canvas.width(), canvas.height());
    if (pixbuf == nullptr) {
        return {nullptr, g_object_unref};
    }
    guchar* target = gdk_pixbuf_get_pixels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    canvas.flush();
    for (int y = 0; y < canvas.height(); ++y) {
        guchar* out = target + static_cast<std::ptrdiff_t>(y) * stride;
        for (const std::uint32_t pixel : canvas.row(y)) {
            const unsigned alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                const unsigned channel = (pixel >> shift) & 0xffu;
                *out++ = static_cast<guchar>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
            }
        }
    }
    return {pixbuf, g_object_unref};
}

std::expected<void, core::Error> writeJpeg(const Canvas& canvas, const std::string& path) {
    const auto pixbuf = opaqueCopy(canvas);
    if (!pixbuf) {
        return core::failure("cannot allocate the JPEG pixels for " + path);
    }
    GError* error = nullptr;
    if (!gdk_pixbuf_save(pixbuf.get(), path.c_str(), "jpeg", &error, "quality", jpegQuality,
                         nullptr)) {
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
    const std::filesystem::path partial = path.string() + ".partial";
    const auto written = format == PictureFormat::png ? writePng(canvas, partial.string())
                                                      : writeJpeg(canvas, partial.string());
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
