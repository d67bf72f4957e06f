#include "platform/desktop/DockGeometry.h"
#include "platform/desktop/testing/FakeDockProbe.h"
#include "platform/desktop/testing/FakeScreenList.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::makeScreen;

// Two monitors side by side, bottoms 56 points apart, in the system's y-up coordinates.
const Screen left = makeScreen("DUMMY0", core::Rect(0, 0, 1920, 1080));
const Screen right = makeScreen("DUMMY1", core::Rect(1920, 56, 1280, 1024));

// A bottom panel over a screen's full width that reserves its own height.
DockWindow panel(DockWindowId window, const Screen& screen, double height) {
    const core::Rect frame(screen.frame.minX(), screen.frame.minY(), screen.frame.width(), height);
    // A strut counts from the bottom of the whole desktop, which is the left screen's.
    const core::Rect reserved(frame.minX(), 0, frame.width(), frame.maxY());
    return DockWindow{window, frame, reserved};
}

class DockGeometryTest : public ::testing::Test {
protected:
    std::vector<std::optional<BottomDock>> measure(std::vector<DockWindow> docks) {
        probe.setDocks(std::move(docks));
        return geometry.frames({left, right});
    }

    testing::FakeDockProbe probe;
    DockGeometry geometry{probe};
};

TEST(DockGeometryAlignedFrame, TrimsToTheReservedTopOrByAQuarterAndOne) {
    struct Case {
        double reservedTop;
        double expectedHeight;
    };
    // A frame 60 high whose top is at y 60.
    const Case cases[] = {
        {55, 55},      // top 5 above the reserved space: cut to it
        {60, 60},      // top exactly at it: nothing to cut
        {52, 52},      // 8 above: still the visible top
        {51.9, 58.75}, // just over 8 above: the usual trim
        {40, 58.75},   // 20 above
        {64, 58.75},   // below the reserved space
    };
    for (const Case& test : cases) {
        const core::Rect aligned =
            DockGeometry::alignedFrame(core::Rect(100, 0, 400, 60), test.reservedTop);
        EXPECT_EQ(aligned, core::Rect(100, 0, 400, test.expectedHeight))
            << "reserved top " << test.reservedTop;
    }
}

TEST(DockGeometryAlignedFrame, KeepsAtLeastOnePointOfHeight) {
    EXPECT_EQ(DockGeometry::alignedFrame(core::Rect(0, 0, 300, 1), 0.5), core::Rect(0, 0, 300, 1));
}

TEST_F(DockGeometryTest, EachScreenGetsThePanelAlongItsOwnBottom) {
    const auto docks = measure({panel(11, left, 36), panel(12, right, 36)});
    ASSERT_EQ(docks.size(), 2u);
    // Each panel reserves its own height, so its top is the visible top: no trim.
    EXPECT_EQ(docks[0], (BottomDock{11, core::Rect(0, 0, 1920, 36)}));
    EXPECT_EQ(docks[1], (BottomDock{12, core::Rect(1920, 56, 1280, 36)}));
}

TEST_F(DockGeometryTest, AScreenWithoutABottomDockGetsNone) {
    // A dock that reserves nothing, 60 high, in the middle of the left screen.
    const auto docks = measure({DockWindow{21, core::Rect(838, 0, 244, 60), {}}});
    EXPECT_EQ(docks[0], (BottomDock{21, core::Rect(838, 0, 244, 58.75)}));
    EXPECT_EQ(docks[1], std::nullopt);
}

TEST_F(DockGeometryTest, TheFirstMatchingDockOfAScreenWins) {
    const DockWindow dock{31, core::Rect(838, 0, 244, 60), {}};
    const auto docks = measure({panel(11, left, 36), dock});
    EXPECT_EQ(docks[0]->window, 11u);
}

TEST_F(DockGeometryTest, RefusesDocksOffTheBottomEdge) {
    struct Case {
        const char* what;
        core::Rect frame;
    };
    const Case cases[] = {
        {"a panel on the left side", core::Rect(0, 0, 36, 1080)},
        {"a dock on the right side", core::Rect(1860, 300, 60, 480)},
        {"a dock 48 points above the bottom", core::Rect(838, 48, 244, 60)},
        {"a dock hanging 2 points below", core::Rect(838, -2, 244, 60)},
        {"a square dock", core::Rect(838, 0, 60, 60)},
        {"a panel at the top", core::Rect(0, 1044, 1920, 36)},
        {"an empty frame", core::Rect(838, 0, 0, 0)},
    };
    for (const Case& test : cases) {
        const auto docks = measure({DockWindow{41, test.frame, {}}});
        EXPECT_EQ(docks[0], std::nullopt) << test.what;
        EXPECT_EQ(docks[1], std::nullopt) << test.what;
    }
}

TEST_F(DockGeometryTest, AcceptsADockWithinTheEdgeTolerance) {
    EXPECT_NE(measure({DockWindow{41, core::Rect(838, -1, 244, 60), {}}})[0], std::nullopt);
    EXPECT_NE(measure({DockWindow{41, core::Rect(838, 47.9, 244, 60), {}}})[0], std::nullopt);
}

TEST_F(DockGeometryTest, ADockBelongsToTheScreenItsMiddleIsOn) {
    // Mostly on the right screen, though it starts on the left one.
    const auto docks = measure({DockWindow{51, core::Rect(1800, 56, 600, 50), {}}});
    EXPECT_EQ(docks[0], std::nullopt);
    EXPECT_EQ(docks[1]->window, 51u);
}

TEST_F(DockGeometryTest, NothingIsMeasuredWithoutAccessToTheDocks) {
    probe.dockAccess = DockAccess::withheld;
    const auto docks = measure({panel(11, left, 36)});
    EXPECT_EQ(docks, (std::vector<std::optional<BottomDock>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(probe.reads, 0);
}

TEST(DockGeometryVisibleFrame, RisesAboveWhatDocksReserveAlongTheScreensBottom) {
    // The left screen's panel reserves 36 points; the right one's reserves 92 from the
    // desktop's bottom, of which 36 lie on the right screen.
    const std::vector<DockWindow> docks{panel(11, left, 36), panel(12, right, 36)};
    EXPECT_EQ(DockGeometry::visibleFrameBottom(left, docks), 36);
    EXPECT_EQ(DockGeometry::visibleFrameBottom(right, docks), 92);
}

TEST(DockGeometryVisibleFrame, IgnoresSpaceReservedOnOtherScreensOrHigherUp) {
    const std::vector<DockWindow> docks{
        panel(11, right, 36),
        // reserved well above the left screen's bottom: not along its edge
        DockWindow{13, core::Rect(0, 500, 1920, 36), core::Rect(0, 500, 1920, 36)},
    };
    EXPECT_EQ(DockGeometry::visibleFrameBottom(left, docks), 0);
}

} // namespace
} // namespace desktop
