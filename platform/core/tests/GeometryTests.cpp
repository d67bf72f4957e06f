/*
 * Checks rectangle arithmetic on small exact numbers: negative sizes, overlap, union, containment,
 * rounding, and the flip between coordinates counted from the top and from the bottom.
 */
#include "platform/core/Geometry.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(Rect, EdgesAndCentreOfANegativeSizeAreNormalised) {
    // A width of -4 from x 10 covers 6 to 10, and a height of -6 from y 20 covers 14 to 20.
    const Rect rect(10, 20, -4, -6);
    EXPECT_EQ(rect.minX(), 6);
    EXPECT_EQ(rect.maxX(), 10);
    EXPECT_EQ(rect.minY(), 14);
    EXPECT_EQ(rect.maxY(), 20);
    EXPECT_EQ(rect.midX(), 8);
    EXPECT_EQ(rect.standardized(), Rect(6, 14, 4, 6));
}

TEST(Rect, IntersectionUnionAndContainment) {
    struct Case {
        Rect first;
        Rect second;
        Rect intersection;
        Rect unionRect;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {}, {0, 0, 15, 10}}, // touching edges share nothing
        {{0, 0, 10, 10}, {2, 2, 2, 2}, {2, 2, 2, 2}, {0, 0, 10, 10}},
        {{0, 0, 0, 0}, {3, 3, 2, 2}, {}, {3, 3, 2, 2}}, // an empty operand is ignored
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.first.intersection(test.second), test.intersection);
        EXPECT_EQ(test.first.unionWith(test.second), test.unionRect);
    }
    const Rect frame(0, 0, 10, 10);
    // A point on the left or top edge is inside, one on the right edge is not. A rectangle may
    // share the right edge: 1 + 9 ends at 10 and fits, 1 + 10 does not.
    EXPECT_TRUE(frame.contains(Point{0, 0}));
    EXPECT_FALSE(frame.contains(Point{10, 5}));
    EXPECT_TRUE(frame.contains(Rect(1, 1, 9, 9)));
    EXPECT_FALSE(frame.contains(Rect(1, 1, 10, 9)));
}

TEST(Rect, InsetOffsetAndIntegral) {
    EXPECT_EQ(Rect(0, 0, 10, 8).insetBy(1, 2), Rect(1, 2, 8, 4));
    EXPECT_EQ(Rect(0, 0, 10, 8).insetBy(-1, 0), Rect(-1, 0, 12, 8));
    EXPECT_EQ(Rect(1, 2, 3, 4).offsetBy(-1, 1), Rect(0, 3, 3, 4));
    // Edges round outwards: y from 1.2 to 4.1 becomes 1 to 5, so the height is 4 and not 3.
    EXPECT_EQ(Rect(0.5, 1.2, 2.0, 2.9).integral(), Rect(0, 1, 3, 4));
    EXPECT_EQ(Rect(-0.5, -1.5, 1, 1).integral(), Rect(-1, -2, 2, 2));
}

TEST(Flip, ConvertsBetweenTopLeftAndBottomLeftAndBack) {
    // A 1920 x 1080 reference: a 100-high strip at the X11 top is at y 980 bottom-up.
    const Rect topStrip(0, 0, 1920, 100);
    // The new y is the reference height minus y minus the rectangle's height: 1080 - 0 - 100 =
    // 980.
    EXPECT_EQ(flippedRect(topStrip, 1080), Rect(0, 980, 1920, 100));
    EXPECT_EQ(flippedRect(flippedRect(topStrip, 1080), 1080), topStrip);
    EXPECT_EQ(flippedPoint(Point{5, 0}, 1080), (Point{5, 1080}));
    // A second monitor taller than the first reaches below y 0.
    EXPECT_EQ(flippedRect(Rect(1920, 0, 1280, 1024), 768), Rect(1920, -256, 1280, 1024));
}

} // namespace
} // namespace core
