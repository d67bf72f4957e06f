// The dog's atlas "Kelvane-Walk-Dog": a golden dog at a brisk amble, one gait cycle in 6 rows of
// 132 x 72 pixel cells whose planted paws stand where the walk leaves its paw prints.
#pragma once

#include "kelvane/resources/AtlasLayout.h"
#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"

#include <expected>

namespace resources {

inline constexpr AtlasLayout dogAtlasLayout{132, 72, 6, 6, FrameRounding::nearest};

std::expected<Canvas, core::Error> paintDogAtlas();

} // namespace resources
