// The sled picture "Kelvane-Sled": a red wooden sleigh on curled runners, loaded with a sack
// and parcels, a lantern at the front and the traces running forward to the reindeer.
#pragma once

#include "kelvane/resources/Canvas.h"
#include "platform/core/Error.h"

#include <expected>

namespace resources {

// Ten pixels per reference point of the rectangle the walk draws the sled into.
inline constexpr int sledPictureWidth = 1154;
inline constexpr int sledPictureHeight = 472;

std::expected<Canvas, core::Error> paintSledPicture();

} // namespace resources
