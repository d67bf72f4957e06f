/*
 * Softens an A8 mask by running three box blurs over its pixels, each pass first along every row
 * and then along every column. The pass widths are worked out once from the requested deviation,
 * and a single scratch vector serves all lines of all passes. Cost depends on the mask's size, not
 * on the blur radius, because each box is a running sum.
 */
#include "kelvane/scene/drawing/ShadowBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kelvane {
namespace {

// Half widths of three box blurs whose sequence approximates a Gaussian of this deviation.
std::array<int, 3> boxRadii(double deviation) {
    // For a deviation of 2 the ideal width is sqrt(17), about 4.12, so lower is 3 and upper 5; the
    // count 1.5 rounds to 2, giving radii 1, 1 and 2.
    constexpr int passes = 3;
    const double idealWidth = std::sqrt(12 * deviation * deviation / passes + 1);
    int lower = static_cast<int>(std::floor(idealWidth));
    // Widths must be odd so that a box has a middle sample and the blur does not shift the mask.
    if (lower % 2 == 0) {
        lower -= 1;
    }
    const int upper = lower + 2;
    const double idealLowerCount = (12 * deviation * deviation - passes * lower * lower -
                                    4.0 * passes * lower - 3.0 * passes) /
                                   (-4.0 * lower - 4);
    const int lowerCount = static_cast<int>(std::lround(idealLowerCount));
    std::array<int, 3> radii{};
    for (int pass = 0; pass < passes; ++pass) {
        radii[pass] = std::max(((pass < lowerCount ? lower : upper) - 1) / 2, 0);
    }
    return radii;
}

// One box blur along a line of count samples, step apart, through a scratch copy.
void blurLine(std::uint8_t* first, int count, int step, int radius,
              std::vector<std::uint8_t>& copy) {
    // The line is overwritten as it is read, and the window still has to subtract original samples
    // behind the current one.
    copy.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        copy[index] = first[index * step];
    }
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int index = 0; index <= std::min(radius, count - 1); ++index) {
        sum += copy[index];
    }
    for (int index = 0; index < count; ++index) {
        first[index * step] = static_cast<std::uint8_t>((sum + width / 2) / width);
        const int entering = index + radius + 1;
        const int leaving = index - radius;
        if (entering < count) {
            sum += copy[entering];
        }
        if (leaving >= 0) {
            sum -= copy[leaving];
        }
    }
}

} // namespace

void blurAlphaMask(cairo_surface_t* mask, double blurRadiusPixels) {
    if (blurRadiusPixels <= 0 || cairo_surface_get_type(mask) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(mask) != CAIRO_FORMAT_A8) {
        return;
    }
    // Cairo must finish pending drawing before its pixels are touched directly, and be told of the
    // change afterwards.
    cairo_surface_flush(mask);
    std::uint8_t* pixels = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<std::uint8_t> copy;
    for (int radius : boxRadii(blurRadiusPixels / 2)) {
        if (radius == 0) {
            continue;
        }
        for (int row = 0; row < height; ++row) {
            blurLine(pixels + row * stride, width, 1, radius, copy);
        }
        for (int column = 0; column < width; ++column) {
            blurLine(pixels + column, height, stride, radius, copy);
        }
    }
    cairo_surface_mark_dirty(mask);
}

} // namespace kelvane
