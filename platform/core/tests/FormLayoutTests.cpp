/*
 * Feeds frames and minimum heights to placeForm and checks the resulting positions and row
 * numbers. Controls first grow about their middle; then a row that would come too close to the one
 * above moves down whole. y grows downwards.
 */
#include "platform/core/FormLayout.h"

#include <gtest/gtest.h>

namespace core {
namespace {

std::vector<FormFrame> placedFrames(const std::vector<FormFrame>& frames,
                                    const std::vector<int>& minimumHeights) {
    std::vector<FormFrame> result;
    for (const FormPlacement& placement : placeForm(frames, minimumHeights)) {
        result.push_back(placement.frame);
    }
    return result;
}

TEST(FormLayout, AFrameTallerThanTheToolkitsMinimumIsKept) {
    EXPECT_EQ(placedFrames({{22, 59, 470, 24}}, {20}), (std::vector<FormFrame>{{22, 59, 470, 24}}));
}

TEST(FormLayout, AControlTallerThanItsFrameGrowsAboutItsMiddle) {
    // The 4 missing points are split evenly: the top goes from 91 to 89 and the bottom from 121 to
    // 123.
    EXPECT_EQ(placedFrames({{20, 91, 110, 30}}, {34}), (std::vector<FormFrame>{{20, 89, 110, 34}}));
}

// Two rows of a label and a field, 31 points apart, with fields 34 tall: the second row moves
// down as one until its field keeps the gap below the first row's field.
TEST(FormLayout, ARowThatWouldOverlapTheRowAboveMovesDownAsOne) {
    const std::vector<FormFrame> frames{
        {22, 301, 171, 24}, {194, 301, 80, 24}, {22, 332, 171, 24}, {194, 332, 80, 24}};
    const auto placed = placedFrames(frames, {17, 34, 17, 34});
    EXPECT_EQ(placed[1], (FormFrame{194, 296, 80, 34}));
    EXPECT_EQ(placed[3].y, 296 + 34 + formStackGap);
    // Growth alone puts the second field at 327, but the first one now ends at 330. The shift is
    // therefore 3 plus the gap, and the label beside the field takes the same shift.
    const int shift = placed[3].y - (332 - 5);
    EXPECT_EQ(placed[2], (FormFrame{22, 332 + shift, 171, 24}));
    EXPECT_EQ(placed[0], frames[0]);
}

TEST(FormLayout, ControlsSideBySideDoNotPushEachOther) {
    const std::vector<FormFrame> frames{{348, 443, 154, 30}, {22, 473, 290, 24}};
    // The grown first frame reaches down to 475, past 473, but the second ends at x 312, left of
    // 348.
    EXPECT_EQ(placedFrames(frames, {34, 20}),
              (std::vector<FormFrame>{{348, 441, 154, 34}, {22, 473, 290, 24}}));
}

TEST(FormLayout, AMovedRowPushesTheRowsBelowIt) {
    const std::vector<FormFrame> frames{{0, 0, 100, 20}, {0, 21, 100, 20}, {0, 43, 100, 20}};
    const auto placements = placeForm(frames, {0, 24, 0});
    EXPECT_EQ(placements[1].frame.y, 20 + formStackGap);
    // 22 is the second frame's new top, which agrees with the line above while formStackGap is 2.
    EXPECT_EQ(placements[2].frame.y, 22 + 24 + formStackGap);
    EXPECT_EQ(placements[2].row, 2);
}

TEST(FormLayout, FramesSharingVerticalSpaceFormOneRow) {
    const std::vector<FormFrame> frames{
        {194, 406, 307, 30}, {22, 407, 160, 28}, {22, 445, 290, 24}, {348, 443, 154, 30}};
    const auto placements = placeForm(frames, {0, 0, 0, 0});
    EXPECT_EQ(placements[0].row, placements[1].row);
    EXPECT_EQ(placements[2].row, placements[3].row);
    EXPECT_LT(placements[1].row, placements[2].row);
}

} // namespace
} // namespace core
