/*
 * Grows each frame to its minimum height, then pushes whole rows down until they clear the rows
 * above. The row numbers come from the frames as given, before any growth, and placeForm keeps
 * them while it moves the grown frames. Rows are settled from the top down, so a row is measured
 * against earlier rows that already stand at their final positions.
 */
#include "platform/core/FormLayout.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

namespace core {
namespace {

// Both tests are strict: a frame that ends at x 10 and one that starts at x 10 share nothing, so
// neither pushes the other down.
bool shareHorizontalSpace(const FormFrame& first, const FormFrame& second) {
    return first.x < second.x + second.width && second.x < first.x + first.width;
}

// The frames' indexes ordered from the top; a row is a run whose frames share vertical space
// with the run so far.
std::vector<int> rowsOf(const std::vector<FormFrame>& frames) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Equal tops keep the frames' order (a stable sort, spelled so that no compiler warns of
    // the temporary buffer a stable sort takes).
    std::ranges::sort(order, {},
                      [&frames](std::size_t index) { return std::pair(frames[index].y, index); });
    std::vector<int> rows(frames.size(), 0);
    int row = -1;
    int rowBottom = 0;
    for (const std::size_t index : order) {
        const FormFrame& frame = frames[index];
        // A frame that starts exactly at the run's bottom opens a new row: after one at y 0 with
        // height 20, y 19 still joins row 0 and y 20 starts row 1.
        if (row < 0 || frame.y >= rowBottom) {
            ++row;
            rowBottom = frame.y + frame.height;
        } else {
            // A tall frame met earlier may reach below this one, so the run's bottom must not move
            // up.
            rowBottom = std::max(rowBottom, frame.y + frame.height);
        }
        rows[index] = row;
    }
    return rows;
}

FormFrame grown(const FormFrame& frame, int minimumHeight) {
    FormFrame result = frame;
    result.height = std::max(frame.height, minimumHeight);
    // Half of the growth goes above, rounded down: from height 20 to 25 the top rises by 2 and the
    // bottom sinks by 3.
    result.y = frame.y - (result.height - frame.height) / 2;
    return result;
}

} // namespace

std::vector<FormPlacement> placeForm(const std::vector<FormFrame>& frames,
                                     const std::vector<int>& minimumHeights) {
    // The loop below reads both lists with one index, so they must be equally long.
    assert(frames.size() == minimumHeights.size());
    const std::vector<int> rows = rowsOf(frames);
    std::vector<FormPlacement> placements(frames.size());
    for (std::size_t index = 0; index < frames.size(); ++index) {
        placements[index] = {grown(frames[index], minimumHeights[index]), rows[index]};
    }
    const int rowCount = rows.empty() ? 0 : *std::ranges::max_element(rows) + 1;
    for (int row = 1; row < rowCount; ++row) {
        // Starting from 0 means that a row can move down but not up, however large the gap above
        // it is.
        int shift = 0;
        for (const FormPlacement& lower : placements) {
            if (lower.row != row) {
                continue;
            }
            for (const FormPlacement& upper : placements) {
                if (upper.row < row && shareHorizontalSpace(upper.frame, lower.frame)) {
                    // With an upper control at y 0 and height 30, this is 32; a lower control at y
                    // 20 then needs a shift of 12.
                    const int upperBottom = upper.frame.y + upper.frame.height + formStackGap;
                    shift = std::max(shift, upperBottom - lower.frame.y);
                }
            }
        }
        // The largest shift that one control needs is applied to the whole row, which keeps its
        // controls aligned with each other.
        for (FormPlacement& placement : placements) {
            if (placement.row == row) {
                placement.frame.y += shift;
            }
        }
    }
    return placements;
}

} // namespace core
