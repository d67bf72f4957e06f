#include "kelvane/scene/TreeAnchor.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(TreeAnchor, PanoramasUseTheTallReferenceOthersTheSmallerRatio) {
    struct Case {
        core::Rect frame;
        std::string_view name;
        core::Point top;
        double lightScale;
    };
    const Case cases[] = {
        // 860 x 360 reference at scale 1: the tree top at (161, 163) from the top-left.
        {{0, 0, 860, 360}, "Kelvane-Mac-21x9-Panorama", {161, 360 - 163}, 0.87},
        {{100, 50, 1720, 720}, "Kelvane-Mac-3440x1440-Panorama", {100 + 322, 50 + 720 - 326}, 1.74},
        // 836 x 470.5 reference at scale 1: (48, 218) from the top-left.
        {{0, 0, 836, 470.5}, "Kelvane-Mac-16x9", {48, 470.5 - 218}, 1.23},
        // A taller frame is limited by its width.
        {{0, 0, 836, 1000}, "Kelvane-Mac-9x16", {48, 500 + 17.25}, 1.23},
        // A wider one by its height.
        {{0, 0, 1672, 470.5}, "Kelvane-Mac-32x9", {836 - 370, 235.25 + 17.25}, 1.23},
    };
    for (const Case& test : cases) {
        const TreeAnchor anchor = kelvaneTreeAnchor(test.frame, test.name);
        EXPECT_NEAR(anchor.top.x, test.top.x, 1e-9) << test.name;
        EXPECT_NEAR(anchor.top.y, test.top.y, 1e-9) << test.name;
        EXPECT_NEAR(anchor.lightScale, test.lightScale, 1e-12) << test.name;
    }
}

} // namespace
} // namespace kelvane
