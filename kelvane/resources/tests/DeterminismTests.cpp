#include "kelvane/resources/CloudBank.h"
#include "kelvane/resources/Wallpaper.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace resources {
namespace {

bool samePixels(const Canvas& first, const Canvas& second) {
    if (first.width() != second.width() || first.height() != second.height()) {
        return false;
    }
    first.flush();
    second.flush();
    for (int y = 0; y < first.height(); ++y) {
        if (!std::ranges::equal(first.row(y), second.row(y))) {
            return false;
        }
    }
    return true;
}

TEST(Pictures, ComeOutTheSameOnEveryRun) {
    const auto cloud = paintCloudBank();
    const auto cloudAgain = paintCloudBank();
    ASSERT_TRUE(cloud && cloudAgain);
    EXPECT_TRUE(samePixels(*cloud, *cloudAgain));
    const auto wallpaper = paintWallpaper(kelvane::wallpaperTable[2]);
    const auto wallpaperAgain = paintWallpaper(kelvane::wallpaperTable[2]);
    ASSERT_TRUE(wallpaper && wallpaperAgain);
    EXPECT_TRUE(samePixels(*wallpaper, *wallpaperAgain));
}

} // namespace
} // namespace resources
