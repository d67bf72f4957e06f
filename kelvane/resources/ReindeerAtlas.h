// The reindeer's atlas "Kelvane-Sled-Reindeer": a harnessed reindeer trotting, one gait cycle
// in 8 columns × 4 rows, whose planted hooves stand where the sled's walk leaves hoof prints.
#pragma once

#include "kelvane/resources/AtlasLayout.h"
#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"

#include <expected>

namespace resources {

inline constexpr AtlasLayout reindeerAtlasLayout{268, 225, 8, 4, FrameRounding::down};

std::expected<Canvas, core::Error> paintReindeerAtlas();

} // namespace resources
