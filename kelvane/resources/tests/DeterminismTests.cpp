/*
 * Paints the cloud bank and one wallpaper twice in the same process and compares the pixels. State
 * carried over from one painting to the next, such as a shared random source, would make the pairs
 * differ.
 */
#include "kelvane/resources/CloudBank.h"
#include "kelvane/resources/Wallpaper.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"

#include <gtest/gtest.h>

namespace resources {
namespace {

TEST(Pictures, ComeOutTheSameOnEveryRun) {
    const auto cloud = paintCloudBank();
    const auto cloudAgain = paintCloudBank();
    // Both results must exist before their surfaces are dereferenced.
    ASSERT_TRUE(cloud && cloudAgain);
    EXPECT_TRUE(kelvane::testing::samePixels(cloud->surface(), cloudAgain->surface()));
    const auto wallpaper = paintWallpaper(kelvane::wallpaperTable[2]);
    const auto wallpaperAgain = paintWallpaper(kelvane::wallpaperTable[2]);
    ASSERT_TRUE(wallpaper && wallpaperAgain);
    EXPECT_TRUE(kelvane::testing::samePixels(wallpaper->surface(), wallpaperAgain->surface()));
}

} // namespace
} // namespace resources
