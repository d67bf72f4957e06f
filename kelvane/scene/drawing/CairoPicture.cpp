/*
 * Decodes a picture file into a Cairo surface plus a separate alpha array, and wraps such a
 * surface as a scene picture. readPixbuf checks the dimensions, reads the bytes and decodes them;
 * decodePicture then converts the result pixel by pixel. CairoPicture::load keeps the surface and
 * lets the alpha array go. Failures travel back as error values, while the handles release
 * whatever was already created.
 */
#include "kelvane/scene/drawing/CairoPicture.h"

#include "platform/core/Files.h"

#include <cstring>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace kelvane {
namespace {

// Bundle pictures are a few megapixels; anything far larger is a damaged or hostile file.
constexpr std::size_t largestPictureFileBytes = 64 * 1024 * 1024;
// This stays below the 32767 pixels a side that Cairo image surfaces allow.
constexpr int largestPictureSidePixels = 16384;

std::expected<ObjectHandle<GdkPixbuf>, core::Error> readPixbuf(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // Only enough of the file is parsed to learn its dimensions, so an oversized picture is
    // refused before its pixels are decoded.
    if (gdk_pixbuf_get_file_info(file.c_str(), &width, &height) == nullptr) {
        return core::failure("not a picture gdk-pixbuf can read: " + file.string());
    }
    if (width <= 0 || height <= 0 || width > largestPictureSidePixels ||
        height > largestPictureSidePixels) {
        return core::failure("picture too large: " + file.string());
    }
    std::expected<std::string, core::Error> bytes = core::readFile(file, largestPictureFileBytes);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    ObjectHandle<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    GError* error = nullptr;
    // Closing tells the loader that the data is complete, and a truncated picture may fail only
    // there, so both calls must succeed before the pixbuf is used.
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes->data()),
                                bytes->size(), &error) &&
        gdk_pixbuf_loader_close(loader.get(), &error);
    GdkPixbuf* pixbuf = written ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // The conversion below reads three or four components of one byte each, so any other layout
    // has to be turned away here.
    if (pixbuf == nullptr || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 ||
        gdk_pixbuf_get_n_channels(pixbuf) < 3) {
        // A rejected layout leaves error null because decoding itself succeeded, hence the fixed
        // text.
        std::string reason = error ? error->message : "unsupported pixel layout";
        g_clear_error(&error);
        if (!written) {
            gdk_pixbuf_loader_close(loader.get(), nullptr);
        }
        return core::failure("could not decode " + file.string() + ": " + reason);
    }
    // The loader owns the pixbuf and drops its reference when it is released on return, so the
    // caller's handle needs a reference of its own.
    return ObjectHandle<GdkPixbuf>(GDK_PIXBUF(g_object_ref(pixbuf)));
}

// Straight RGBA bytes to premultiplied native-endian ARGB words.
std::uint32_t premultipliedPixel(const guchar* source, bool hasAlpha) {
    const std::uint32_t alpha = hasAlpha ? source[3] : 255;
    // Adding 127 rounds to the nearest value: component 201 at alpha 128 gives 25855 / 255 = 101,
    // where plain division would give 100. The result never exceeds alpha, as premultiplied pixels
    // require.
    const auto scaled = [alpha](guchar component) { return (component * alpha + 127) / 255; };
    return alpha << 24 | scaled(source[0]) << 16 | scaled(source[1]) << 8 | scaled(source[2]);
}

} // namespace

std::expected<DecodedPicture, core::Error> decodePicture(const std::filesystem::path& file) {
    std::expected<ObjectHandle<GdkPixbuf>, core::Error> pixbuf = readPixbuf(file);
    if (!pixbuf) {
        return std::unexpected(pixbuf.error());
    }
    GdkPixbuf* source = pixbuf->get();
    DecodedPicture picture;
    picture.width = gdk_pixbuf_get_width(source);
    picture.height = gdk_pixbuf_get_height(source);
    picture.surface = makeImageSurface(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    if (!picture.surface) {
        return core::failure("no memory for the picture " + file.string());
    }
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(source);
    const int channels = gdk_pixbuf_get_n_channels(source);
    // Rows may end in padding, so each picture is stepped by its own stride and not by width times
    // pixel size. The alpha array has no padding.
    const int sourceStride = gdk_pixbuf_get_rowstride(source);
    const guchar* sourcePixels = gdk_pixbuf_read_pixels(source);
    unsigned char* target = cairo_image_surface_get_data(picture.surface.get());
    const int targetStride = cairo_image_surface_get_stride(picture.surface.get());
    picture.alpha.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (int row = 0; row < picture.height; ++row) {
        const guchar* sourceRow = sourcePixels + static_cast<std::ptrdiff_t>(row) * sourceStride;
        unsigned char* targetRow = target + static_cast<std::ptrdiff_t>(row) * targetStride;
        for (int column = 0; column < picture.width; ++column) {
            const guchar* sourcePixel = sourceRow + column * channels;
            const std::uint32_t pixel = premultipliedPixel(sourcePixel, hasAlpha);
            // Cairo's ARGB32 is a 32-bit word in native byte order; copying the whole word keeps
            // that order on any machine.
            std::memcpy(targetRow + 4 * column, &pixel, sizeof pixel);
            picture.alpha[static_cast<std::size_t>(row) * picture.width + column] =
                static_cast<std::uint8_t>(pixel >> 24);
        }
    }
    // Cairo has to be told that the pixels were written directly, or it may go on using what it
    // has cached for the surface.
    cairo_surface_mark_dirty(picture.surface.get());
    return picture;
}

// image is declared before pointSize, so it already holds the surface when the size is read;
// swapping the members would query an empty handle.
CairoPicture::CairoPicture(SurfaceHandle picture)
    : image(std::move(picture)), pointSize{static_cast<double>(
                                               cairo_image_surface_get_width(image.get())),
                                           static_cast<double>(
                                               cairo_image_surface_get_height(image.get()))} {}

std::expected<std::shared_ptr<const CairoPicture>, core::Error>
CairoPicture::load(const std::filesystem::path& file) {
    std::expected<DecodedPicture, core::Error> decoded = decodePicture(file);
    if (!decoded) {
        return std::unexpected(decoded.error());
    }
    return std::make_shared<const CairoPicture>(std::move(decoded->surface));
}

// A null argument gives null too, so callers need just one check.
const CairoPicture* CairoPicture::from(const ScenePicture* picture) {
    return dynamic_cast<const CairoPicture*>(picture);
}

} // namespace kelvane
