#include "kelvane/resources/tests/LoadedPicture.h"

#include <gtest/gtest.h>

namespace resources::testing {
namespace {

// The underside as the scene reads it: per column of a 96-column grid, the lowest of 48
// rows whose alpha clearly shows cloud, as a fraction of the height from the bottom.
double underside(const LoadedPicture& picture, int column) {
    const int x = (picture.width() - 1) * column / 95;
    for (int row = 47; row >= 0; --row) {
        const int y = (picture.height() - 1) * row / 47;
        if (picture.pixel(x, y).alpha > 0.38) {
            return 1 - row / 47.0;
        }
    }
    return 0.22;
}

TEST(CloudBank, IsAWideCloudOnATransparentBackgroundWithAFlatUnderside) {
    const auto cloud = LoadedPicture::load(bundleResources() / "snow-cloud-bank.png");
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(cloud->hasAlpha());
    EXPECT_EQ(cloud->width(), 3 * cloud->height());
    for (int x = 0; x < cloud->width(); x += 7) {
        EXPECT_EQ(cloud->pixel(x, 0).alpha, 0) << x;
        EXPECT_EQ(cloud->pixel(x, cloud->height() - 1).alpha, 0) << x;
    }
    for (int y = 0; y < cloud->height(); y += 5) {
        EXPECT_EQ(cloud->pixel(0, y).alpha, 0) << y;
        EXPECT_EQ(cloud->pixel(cloud->width() - 1, y).alpha, 0) << y;
    }
    double lowest = 1;
    double highest = 0;
    for (int column = 8; column <= 87; ++column) {
        const double bottom = underside(*cloud, column);
        lowest = std::min(lowest, bottom);
        highest = std::max(highest, bottom);
        // Solid cloud just above the underside, clear air just below it.
        const int x = (cloud->width() - 1) * column / 95;
        const int y = static_cast<int>((1 - bottom) * (cloud->height() - 1));
        EXPECT_GT(cloud->pixel(x, y - cloud->height() / 12).alpha, 0.8) << column;
        EXPECT_LT(cloud->pixel(x, y + cloud->height() / 24).alpha, 0.1) << column;
    }
    EXPECT_GE(lowest, 0.2);
    EXPECT_LE(highest, 0.42);
    EXPECT_LE(highest - lowest, 0.1);
}

} // namespace
} // namespace resources::testing
