#include "kelvane/scene/CloudTexture.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvane {
namespace {

// 191 x 95 pixels so that grid column c samples pixel x = 2c and row r samples y = 2r.
constexpr int width = 191;
constexpr int height = 95;

TEST(CloudTexture, SamplesTheGridAndFindsEachColumnsUnderside) {
    // Column c of the grid is opaque from the top down to grid row c (clamped to 47), except
    // the last column, which holds only faint alpha.
    const std::size_t rowBytes = width + 5; // padded rows, as decoders deliver them
    std::vector<std::uint8_t> bytes(rowBytes * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = x / 2;
            std::uint8_t value = y / 2 <= std::min(column, 47) ? 255 : 0;
            if (column == 95) {
                value = 96; // 96/255 is below the 0.38 threshold
            }
            bytes[y * rowBytes + x] = value;
        }
    }

    const auto texture = CloudTexture::make({width, height, rowBytes, bytes}, nullptr);
    ASSERT_TRUE(texture.has_value()) << texture.error().message;
    EXPECT_EQ(texture->alpha(0, 0), 1.0);
    EXPECT_EQ(texture->alpha(0, 1), 0.0);
    EXPECT_EQ(texture->alpha(10, 10), 1.0);
    EXPECT_EQ(texture->alpha(10, 11), 0.0);
    EXPECT_EQ(texture->alpha(95, 0), 96 / 255.0);

    struct Case {
        int column;
        double underside;
    };
    const Case cases[] = {
        {0, 1.0}, // only the top row is opaque
        {10, 1 - 10 / 47.0},
        {47, 0.0}, // opaque to the bottom row
        {60, 0.0},
        {95, CloudTexture::fallbackUnderside}, // nothing clearly opaque
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(texture->underside(test.column), test.underside) << test.column;
    }
}

TEST(CloudTexture, ThresholdIsStrictlyAbovePointThreeEight) {
    // A one-pixel picture: every grid cell samples it.
    for (const auto& [value, underside] :
         {std::pair{std::uint8_t{97}, 0.0}, std::pair{std::uint8_t{96}, 0.22}}) {
        const std::vector<std::uint8_t> bytes{value};
        const auto texture = CloudTexture::make({1, 1, 1, bytes}, nullptr);
        ASSERT_TRUE(texture.has_value());
        EXPECT_EQ(texture->underside(30), underside) << int(value);
    }
}

TEST(CloudTexture, RejectsPicturesWhoseBytesDoNotFitTheirSize) {
    const std::vector<std::uint8_t> bytes(100, 255);
    struct Case {
        AlphaImage image;
        const char* why;
    };
    const Case cases[] = {
        {{0, 10, 10, bytes}, "no width"},
        {{10, 0, 10, bytes}, "no height"},
        {{-3, 10, 10, bytes}, "negative width"},
        {{10, 10, 9, bytes}, "rows shorter than the width"},
        {{10, 11, 10, bytes}, "one row missing"},
        {{10, 10, 11, bytes}, "padding pushes the last row past the end"},
        {{10, 10, 10, std::span<const std::uint8_t>{}}, "no bytes at all"},
    };
    for (const Case& test : cases) {
        EXPECT_FALSE(CloudTexture::make(test.image, nullptr).has_value()) << test.why;
    }
    // The last row needs only its width, not a whole padded row.
    EXPECT_TRUE(CloudTexture::make({10, 10, 10, bytes}, nullptr).has_value());
    EXPECT_TRUE(CloudTexture::make({9, 10, 10, std::span(bytes).first(99)}, nullptr).has_value());
}

} // namespace
} // namespace kelvane
