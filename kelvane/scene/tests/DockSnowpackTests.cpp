/*
 * Checks where snow can lie on the Dock and how it piles up there. A DockSnowSurface turns a Dock
 * rectangle into the height of its top edge at a given x, and deposit() uses it to leave out
 * columns that lie off it. The pack stores amounts by column number, with column c at x = 7c
 * whatever the Dock, so one pack can take flakes through different surfaces. The pack tests each
 * build their own pack and read it through amount(), depth(), hasSnow() and columnCount().
 */
#include "kelvane/scene/DockSnowpack.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kelvane {
namespace {

TEST(DockSnowSurface, FlatTopWithQuarterCircleEnds) {
    // The rectangle is x, y, width, height with y upwards, so the top lies at 60. The radius is
    // 16.2 and the inset 0.648; half a radius in from an end, the arc reaches 43.8 + 14.03 =
    // 57.83.
    const DockSnowSurface surface{{100, 0, 500, 60}};
    EXPECT_DOUBLE_EQ(surface.radius(), 60 * 0.27);
    EXPECT_DOUBLE_EQ(surface.inset(), std::min(60 * 0.27 * 0.04, 1.0));
    const double radius = surface.radius();
    const double inset = surface.inset();
    struct Case {
        double x;
        std::optional<double> elevation;
    };
    const Case cases[] = {
        {350, 60},
        {100 + radius, 60},
        {100 + radius / 2, 60 - radius + std::sqrt(radius * radius - radius * radius / 4)},
        {600 - radius / 2, 60 - radius + std::sqrt(radius * radius - radius * radius / 4)},
        {100 + inset,
         60 - radius + std::sqrt(radius * radius - (radius - inset) * (radius - inset))},
        {100 + inset / 2, std::nullopt}, // inside the end margin
        {99, std::nullopt},
        {601, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto elevation = surface.elevation(test.x);
        ASSERT_EQ(elevation.has_value(), test.elevation.has_value()) << test.x;
        if (elevation) {
            EXPECT_NEAR(*elevation, *test.elevation, 1e-9) << test.x;
        }
    }
    // A thin Dock is limited by half its width; an empty one has no surface.
    EXPECT_DOUBLE_EQ((DockSnowSurface{{0, 0, 10, 100}}.radius()), 5);
    EXPECT_FALSE((DockSnowSurface{{0, 0, 0, 60}}.elevation(0)));
    EXPECT_FALSE((DockSnowSurface{{0, 0, 100, 0}}.elevation(50)));
}

// Long enough to keep columns 9 to 11 clear of the rounded ends. Column 0, at x 0, falls within
// the end margin of 0.648.
const DockSnowSurface wideDock{{0, 0, 1000, 60}};

TEST(DockSnowpack, AFlakeSpreadsOverThreeColumns) {
    DockSnowpack pack;
    EXPECT_TRUE(pack.isEmpty());
    pack.deposit(70, wideDock);
    EXPECT_EQ(pack.columnCount(), 3);
    EXPECT_DOUBLE_EQ(pack.amount(9).value(), 0.04);
    EXPECT_DOUBLE_EQ(pack.amount(10).value(), 0.16);
    EXPECT_DOUBLE_EQ(pack.amount(11).value(), 0.04);
    EXPECT_FALSE(pack.amount(8));
    EXPECT_FALSE(pack.amount(12));
    // 73.4 / 7 = 10.49 rounds to the same column.
    pack.deposit(73.4, wideDock);
    EXPECT_DOUBLE_EQ(pack.amount(10).value(), 0.32);
}

TEST(DockSnowpack, ColumnsFillUpToOne) {
    DockSnowpack pack;
    // Seven flakes bring 7 x 0.16 = 1.12 to the middle column, which is capped at 1, and 7 x 0.04
    // = 0.28 to each neighbour.
    for (int flake = 0; flake < 7; ++flake) {
        pack.deposit(70, wideDock);
    }
    EXPECT_EQ(pack.amount(10).value(), 1.0);
    EXPECT_NEAR(pack.amount(9).value(), 0.28, 1e-12);
    EXPECT_NEAR(pack.amount(11).value(), 0.28, 1e-12);
}

TEST(DockSnowpack, DepositSkipsColumnsOffTheSurface) {
    // Surface from 13.7 with an inset of about 0.65: column 2 (x 14) lies off it.
    DockSnowpack pack;
    pack.deposit(21, DockSnowSurface{{13.7, 0, 98.5, 60}});
    EXPECT_FALSE(pack.amount(2));
    EXPECT_DOUBLE_EQ(pack.amount(3).value(), 0.16);
    EXPECT_DOUBLE_EQ(pack.amount(4).value(), 0.04);
    EXPECT_EQ(pack.columnCount(), 2);
    // Off the Dock entirely: nothing.
    DockSnowpack untouched;
    // 500 rounds to column 71, and columns 70 to 72 (x 490 to 504) are all past this Dock's end at
    // 120.
    untouched.deposit(500, DockSnowSurface{{21.5, 0, 98.5, 60}});
    EXPECT_TRUE(untouched.isEmpty());
}

TEST(DockSnowpack, DepositsGrowThePackBothWays) {
    DockSnowpack pack;
    pack.deposit(700, wideDock);
    pack.deposit(7, wideDock);
    // Column 1 already holds 0.16 from the flake at 7 and gets 0.04 as a neighbour here, which
    // makes 0.2.
    pack.deposit(0, DockSnowSurface{{-100, 0, 200, 60}});
    EXPECT_DOUBLE_EQ(pack.amount(-1).value(), 0.04);
    EXPECT_DOUBLE_EQ(pack.amount(0).value(), 0.16) << "x 0 lies in the first Dock's end margin";
    EXPECT_DOUBLE_EQ(pack.amount(1).value(), 0.2);
    EXPECT_DOUBLE_EQ(pack.amount(2).value(), 0.04);
    EXPECT_DOUBLE_EQ(pack.amount(100).value(), 0.16);
    // Columns -1 to 2 and 99 to 101 hold snow; the gap between them is not counted.
    EXPECT_EQ(pack.columnCount(), 7);
}

TEST(DockSnowpack, DepthInterpolatesBetweenColumns) {
    DockSnowpack pack;
    for (int flake = 0; flake < 7; ++flake) {
        pack.deposit(70, wideDock);
    }
    struct Case {
        double x;
        double depth;
    };
    // Halfway between columns 10 and 11 the depth is their mean, 0.64. An absent column counts as
    // depth 0.
    const Case cases[] = {
        {70, 1.0},
        {73.5, (1.0 + 0.28) / 2},
        {66.5, (0.28 + 1.0) / 2},
        {77, 0.28},
        {80.5, 0.14}, // halfway to an absent column
        {90, 0},
        {-35, 0},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(pack.depth(test.x), test.depth, 1e-12) << test.x;
    }
    DockSnowpack full;
    for (int flake = 0; flake < 7; ++flake) {
        full.deposit(0, DockSnowSurface{{-100, 0, 200, 60}});
    }
    // x -3.5 is column -0.5, between -1 and 0. The lower neighbour has to be found by rounding
    // down; rounding towards zero would pick columns 0 and 1 instead.
    EXPECT_NEAR(full.depth(-3.5), (0.28 + 1) / 2, 1e-12) << "negative columns interpolate too";
}

TEST(DockSnowpack, HasSnowLooksAtColumnPositionsWithBoundsIncluded) {
    DockSnowpack pack;
    pack.deposit(70, wideDock); // columns at 63, 70 and 77
    struct Case {
        double lower;
        double upper;
        bool hasSnow;
    };
    // Just the columns' own positions count: 64 to 69.9 has no snow by this measure, although
    // depth() is above 0 there. A reversed range contains nothing.
    const Case cases[] = {
        {0, 1000, true}, {77, 77, true},    {77.01, 200, false}, {0, 62.99, false},
        {0, 63, true},   {64, 69.9, false}, {70, 10, false},     {-500, -1, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(pack.hasSnow(test.lower, test.upper), test.hasSnow)
            << test.lower << "…" << test.upper;
    }
}

TEST(DockSnowpack, MeltRemovesColumnsAtOrBelowTheAmount) {
    DockSnowpack pack;
    pack.deposit(70, wideDock);
    // The neighbours hold exactly the amount melted, and equality is enough to remove them, so no
    // column of depth 0 stays behind to be counted.
    pack.melt(0.04);
    EXPECT_EQ(pack.columnCount(), 1) << "the 0.04 neighbours go";
    EXPECT_NEAR(pack.amount(10).value(), 0.12, 1e-12);
    EXPECT_FALSE(pack.hasSnow(60, 65));
    pack.melt(0.2);
    EXPECT_TRUE(pack.isEmpty());
    EXPECT_EQ(pack.depth(70), 0);
}

TEST(DockSnowpack, AFullColumnMeltsInThirtyFiveSecondsOfSteps) {
    DockSnowpack pack;
    for (int flake = 0; flake < 7; ++flake) {
        pack.deposit(70, wideDock);
    }
    // Each step takes 1/350 of a full column, so 349 steps leave 1/350 and the next one empties
    // it. The extra 1e-12 in that last step absorbs the rounding error of the repeated
    // subtraction.
    for (int step = 0; step < 349; ++step) {
        pack.melt(0.1 / 35);
    }
    EXPECT_FALSE(pack.isEmpty()) << "34.9 s";
    pack.melt(0.1 / 35 + 1e-12);
    EXPECT_TRUE(pack.isEmpty()) << "35 s";
}

TEST(DockSnowpack, UnusablePositionsChangeNothing) {
    DockSnowpack pack;
    pack.deposit(70, wideDock);
    // Wide enough that 1e300 lies on the surface, so the surface alone does not rule it out. The
    // pack must refuse such an x itself, because its column number would not fit an integer.
    const DockSnowSurface everywhere{{-1e300, 0, 2e300, 60}};
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double x : {std::nan(""), infinity, -infinity, 1e300, -1e300}) {
        pack.deposit(x, everywhere);
        EXPECT_EQ(pack.depth(x), 0) << x;
    }
    EXPECT_EQ(pack.columnCount(), 3);
    EXPECT_TRUE(pack.hasSnow(-1e300, 1e300));
    EXPECT_FALSE(pack.hasSnow(1e300, infinity));
}

TEST(DockSnowpack, ClearEmptiesAndTheEmptyPackStartsAfresh) {
    DockSnowpack pack;
    pack.deposit(70, wideDock);
    pack.clear();
    EXPECT_TRUE(pack.isEmpty());
    EXPECT_FALSE(pack.hasSnow(-1e9, 1e9));
    // Far from the old column 10, so a count of 3 also shows that nothing of the earlier snow is
    // left.
    pack.deposit(7000, DockSnowSurface{{6000, 0, 2000, 60}});
    EXPECT_EQ(pack.columnCount(), 3);
    EXPECT_DOUBLE_EQ(pack.amount(1000).value(), 0.16);
}

} // namespace
} // namespace kelvane
