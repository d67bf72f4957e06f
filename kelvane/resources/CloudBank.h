// The cloud bank picture: billowing snow clouds on a transparent background, three times as
// wide as high, with a soft top and a nearly level underside, undulating and softly fringed,
// from which snow falls.
#pragma once

#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"

#include <expected>

namespace resources {

inline constexpr int cloudBankWidth = 1536;
inline constexpr int cloudBankHeight = 512;
// Height of the underside above the picture's bottom edge, as a fraction of its height.
inline constexpr double cloudBankUnderside = 0.3;

std::expected<Canvas, core::Error> paintCloudBank();

} // namespace resources
