#include "kelvane/resources/tests/LoadedPicture.h"
#include "kelvane/scene/CloudTexture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace resources::testing {
namespace {

TEST(CloudBank, IsAWideCloudOnATransparentBackgroundWithAFlatUnderside) {
    const auto cloud = LoadedPicture::load(bundleResources() / "snow-cloud-bank.png");
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(cloud->hasAlpha());
    EXPECT_EQ(cloud->width(), 3 * cloud->height()); // the scene draws it into w × w/3
    for (int x = 0; x < cloud->width(); x += 7) {
        EXPECT_EQ(cloud->pixel(x, 0).alpha, 0) << x;
        EXPECT_EQ(cloud->pixel(x, cloud->height() - 1).alpha, 0) << x;
    }
    for (int y = 0; y < cloud->height(); y += 5) {
        EXPECT_EQ(cloud->pixel(0, y).alpha, 0) << y;
        EXPECT_EQ(cloud->pixel(cloud->width() - 1, y).alpha, 0) << y;
    }
    // Read it the way the scene does.
    const auto alpha = cloud->alphaBytes();
    const auto texture = kelvane::CloudTexture::make(
        {cloud->width(), cloud->height(), static_cast<std::size_t>(cloud->width()), alpha},
        nullptr);
    ASSERT_TRUE(texture);
    double lowest = 1;
    double highest = 0;
    for (int column = 8; column <= 87; ++column) {
        const double underside = texture->underside(column);
        lowest = std::min(lowest, underside);
        highest = std::max(highest, underside);
        // Solid cloud above the underside, clear air below its soft fringe.
        const int row = static_cast<int>(std::lround((1 - underside) * 47));
        EXPECT_GT(texture->alpha(column, row - 3), 0.8) << column;
        EXPECT_LT(texture->alpha(column, row + 3), 0.1) << column;
    }
    EXPECT_GE(lowest, 0.2);
    EXPECT_LE(highest, 0.42);
    EXPECT_LE(highest - lowest, 0.1);
    // The body is dense enough to shade the sun, and the sky around it stays clear.
    EXPECT_GT(texture->alpha(48, 24), 0.9);
    for (int column = 0; column < kelvane::CloudTexture::columns; ++column) {
        EXPECT_EQ(texture->alpha(column, 0), 0) << column;
        EXPECT_EQ(texture->alpha(column, 47), 0) << column;
    }
}

} // namespace
} // namespace resources::testing
