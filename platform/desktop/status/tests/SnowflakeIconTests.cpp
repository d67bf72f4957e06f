/*
 * Renders the written SVG to a 128 by 128 bitmap and judges the drawing by single pixels,
 * addressed by distance and angle from the centre. The fixture writes and loads a new icon for
 * each test that uses it; the last test needs no picture and checks only that a failure is
 * reported.
 */
#include "platform/core/tests/TemporaryFolder.h"
#include "platform/desktop/status/SnowflakeIcon.h"

#include <cmath>
#include <fstream>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <numbers>

namespace desktop {
namespace {

struct Pixel {
    int red, green, blue, alpha;
};

// Rows may be padded, so the row stride is used instead of width times channels. Four channels are
// read, which SetUp guarantees by requiring alpha; the coordinates are not checked.
Pixel pixelAt(GdkPixbuf* picture, int x, int y) {
    const guchar* row = gdk_pixbuf_get_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture);
    const guchar* pixel = row + x * gdk_pixbuf_get_n_channels(picture);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// A point at the given distance from the centre, angle in radians with 0 pointing up.
Pixel pixelAtPolar(GdkPixbuf* picture, double distance, double angle) {
    const double centre = gdk_pixbuf_get_width(picture) / 2.0;
    // Picture rows run downwards, so the cosine is subtracted: in a 128 pixel picture, distance 30
    // at angle 0 is pixel (64, 34).
    return pixelAt(picture, static_cast<int>(std::lround(centre + std::sin(angle) * distance)),
                   static_cast<int>(std::lround(centre - std::cos(angle) * distance)));
}

class SnowflakeIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto file = writeSnowflakeIcon(folder / "icons");
        ASSERT_TRUE(file.has_value()) << file.error().message;
        EXPECT_EQ(file->filename(), "kelvane-snowflake.svg");
        GError* error = nullptr;
        picture = gdk_pixbuf_new_from_file_at_size(file->c_str(), 128, 128, &error);
        ASSERT_NE(picture, nullptr) << error->message;
        ASSERT_TRUE(gdk_pixbuf_get_has_alpha(picture));
    }
    // Also runs after a fatal failure in SetUp, when the picture may still be null, which
    // g_clear_object accepts.
    void TearDown() override { g_clear_object(&picture); }

    core::testing::TemporaryFolder folder;
    GdkPixbuf* picture = nullptr;
};

TEST_F(SnowflakeIconTest, SixWhiteArmsWithClearSpaceBetweenThem) {
    for (int arm = 0; arm < 6; ++arm) {
        const double angle = arm * std::numbers::pi / 3;
        const Pixel onArm = pixelAtPolar(picture, 30, angle);
        EXPECT_EQ(onArm.alpha, 255) << "arm " << arm;
        EXPECT_GT(onArm.red + onArm.green + onArm.blue, 3 * 235) << "arm " << arm << " is white";
        // Arms are 60 degrees apart, so adding 30 degrees probes midway between two.
        const Pixel between = pixelAtPolar(picture, 50, angle + std::numbers::pi / 6);
        EXPECT_EQ(between.alpha, 0) << "between arm " << arm << " and the next";
    }
    EXPECT_EQ(pixelAt(picture, 0, 0).alpha, 0) << "the corners are transparent";
    EXPECT_EQ(pixelAt(picture, 127, 127).alpha, 0);
}

TEST_F(SnowflakeIconTest, TheDarkRimFramesTheArms) {
    // Beside the tip of the upward arm, past its branches: 3 units off its axis,
    // outside the white stroke (2 units) and inside the rim (3.5 units).
    const Pixel rim = pixelAtPolar(picture, 52.3, 0.115);
    // The probe lands on pixel (70, 12), 6 pixels right of the axis at 2 pixels per unit.
    EXPECT_GT(rim.alpha, 100);
    EXPECT_LT(rim.red + rim.green + rim.blue, 3 * 150);
}

TEST(SnowflakeIcon, AFolderThatCannotBeCreatedIsAnError) {
    core::testing::TemporaryFolder folder;
    const auto blocker = folder / "file";
    // The temporary stream closes at the end of this statement, leaving a regular file where a
    // parent folder is needed.
    std::ofstream(blocker) << "not a folder";
    EXPECT_FALSE(writeSnowflakeIcon(blocker / "icons").has_value());
}

} // namespace
} // namespace desktop
