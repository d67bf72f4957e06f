// The walker's atlas "Kelvane-Walk-Man": a man in a winter coat, hat and scarf, one walking
// cycle in 6 rows of 132 x 144 pixel cells whose planted boots stand where the walk leaves
// its boot prints.
#pragma once

#include "kelvane/resources/AtlasLayout.h"
#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"

#include <expected>

namespace resources {

inline constexpr AtlasLayout walkerAtlasLayout{132, 144, 6, 6, FrameRounding::nearest};

std::expected<Canvas, core::Error> paintWalkerAtlas();

} // namespace resources
