// Where a form's controls go once the toolkit has said how tall each must be at least: the
// frames give the positions, the toolkit's smallest heights stay as they are, and no two
// controls overlap.
#pragma once

#include "platform/core/FormModel.h"

#include <vector>

namespace core {

struct FormPlacement {
    FormFrame frame;
    // Controls whose frames share vertical space form one row; rows count from the top.
    int row = 0;
};

// The least space kept between two controls placed above each other, in points.
inline constexpr int formStackGap = 2;

// One placement per frame, in the same order. Each control takes the taller of its frame's
// height and its smallest height (minimumHeights[i], 0 when the toolkit sets none), grown
// evenly about the frame's middle line so that the texts of a row stay on one line. Rows are
// then placed from the top down: a row moves down, as one, just far enough to keep
// formStackGap below every control of an earlier row that it would otherwise overlap or
// touch side by side.
std::vector<FormPlacement> placeForm(const std::vector<FormFrame>& frames,
                                     const std::vector<int>& minimumHeights);

} // namespace core
