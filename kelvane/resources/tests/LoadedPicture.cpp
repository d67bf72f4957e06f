/*
 * Decodes an image through gdk-pixbuf into bytes the picture owns, so that tests can read pixels
 * after the decoder's object is gone. Every read goes through pixel, including alphaBytes, so the
 * row layout is handled in one place. bundleResources supplies the folder to load from.
 */
#include "kelvane/resources/tests/LoadedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gdk-pixbuf/gdk-pixbuf.h>

namespace resources::testing {

std::optional<LoadedPicture> LoadedPicture::load(const std::filesystem::path& path) {
    GError* error = nullptr;
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path.c_str(), &error);
    if (pixbuf == nullptr) {
        g_clear_error(&error);
        return std::nullopt;
    }
    LoadedPicture picture;
    picture.columns = gdk_pixbuf_get_width(pixbuf);
    picture.rows = gdk_pixbuf_get_height(pixbuf);
    picture.channels = gdk_pixbuf_get_n_channels(pixbuf);
    picture.stride = gdk_pixbuf_get_rowstride(pixbuf);
    const std::uint8_t* data = gdk_pixbuf_read_pixels(pixbuf);
    // The copy must come before the unref, which may free the pixels. The byte length is asked for
    // because the last row may lack the padding that stride times rows would count.
    picture.bytes.assign(data, data + gdk_pixbuf_get_byte_length(pixbuf));
    g_object_unref(pixbuf);
    return picture;
}

core::Colour LoadedPicture::pixel(int x, int y) const {
    const int column = std::clamp(x, 0, columns - 1);
    const int row = std::clamp(y, 0, rows - 1);
    // Rows can be padded, so the stride is used instead of width times channels: with stride 16
    // and 4 channels, pixel (2, 1) starts at byte 24.
    const std::size_t offset = static_cast<std::size_t>(row) * static_cast<std::size_t>(stride) +
                               static_cast<std::size_t>(column * channels);
    const auto channel = [&](int index) {
        return bytes[offset + static_cast<std::size_t>(index)] / 255.0;
    };
    return {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0};
}

std::basic_string<std::uint8_t> LoadedPicture::alphaBytes() const {
    std::basic_string<std::uint8_t> alpha;
    alpha.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Rounding recovers the stored byte; plain truncation could turn a product just under
            // 128 into 127.
            alpha.push_back(static_cast<std::uint8_t>(std::lround(pixel(x, y).alpha * 255)));
        }
    }
    return alpha;
}

std::filesystem::path bundleResources() {
    // The build's own bundle unless the environment names another one.
    const char* bundle = std::getenv("KELVANE_BUNDLE_DIR");
    return std::filesystem::path(bundle != nullptr ? bundle : KELVANE_TEST_BUNDLE_DIR) /
           "Contents/Resources";
}

} // namespace resources::testing
