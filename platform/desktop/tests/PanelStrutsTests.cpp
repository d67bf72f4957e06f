#include "platform/desktop/PanelStruts.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace desktop {
namespace {

// Two monitors side by side of different heights, as the virtual desktop has them.
const core::Size root{3200, 1080};
const core::Rect left(0, 0, 1920, 1080);
const core::Rect right(1920, 0, 1280, 1024);

PanelStrut bottomPanel(long height, long fromX, long toX) {
    PanelStrut strut;
    strut.bottom = {height, fromX, toX};
    return strut;
}

TEST(PanelStruts, EachBottomPanelShortensOnlyTheMonitorItLiesOn) {
    // The right monitor's panel lies 56 pixels above the root's bottom edge.
    const std::vector<PanelStrut> struts{bottomPanel(40, 0, 1919), bottomPanel(96, 1920, 3199)};
    EXPECT_EQ(visibleMonitorArea(left, root, struts), core::Rect(0, 0, 1920, 1040));
    EXPECT_EQ(visibleMonitorArea(right, root, struts), core::Rect(1920, 0, 1280, 984));
}

TEST(PanelStruts, PlainStrutsSpanTheirWholeEdge) {
    const std::vector<PanelStrut> struts{PanelStrut::wholeEdges(60, 0, 30, 0)};
    EXPECT_EQ(visibleMonitorArea(left, root, struts), core::Rect(60, 30, 1860, 1050));
    // The left band lies on the left monitor only; the top band reaches every monitor.
    EXPECT_EQ(visibleMonitorArea(right, root, struts), core::Rect(1920, 30, 1280, 994));
}

TEST(PanelStruts, BandsThatWouldLeaveNothingAreIgnored) {
    const std::vector<PanelStrut> struts{PanelStrut::wholeEdges(0, 0, 0, 1080)};
    EXPECT_EQ(visibleMonitorArea(left, root, struts), left);
    EXPECT_EQ(visibleMonitorArea(left, root, {}), left);
}

TEST(PanelStruts, ReadFromThePartialFormWhereAWindowHasIt) {
    const std::vector<unsigned long> partial{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<unsigned long> plain{60, 0, 30, 0};
    const PanelStrut fromPartial{{1, 5, 6}, {2, 7, 8}, {3, 9, 10}, {4, 11, 12}};
    struct Case {
        std::vector<unsigned long> partial;
        std::vector<unsigned long> plain;
        std::optional<PanelStrut> strut;
    };
    const std::vector<Case> cases{
        {partial, plain, fromPartial},
        {{}, plain, PanelStrut::wholeEdges(60, 0, 30, 0)},
        {{1, 2, 3, 4}, plain, PanelStrut::wholeEdges(60, 0, 30, 0)},
        {{}, {60, 0, 30}, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PanelStrut::fromCardinals(each.partial, each.plain), each.strut);
    }
}

} // namespace
} // namespace desktop
