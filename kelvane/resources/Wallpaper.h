// One bundled winter wallpaper, painted at the size its layout gives: dusk sky and sun,
// mountains, the knoll with the big fir, and the snowfield of the walk.
#pragma once

#include "kelvane/resources/Canvas.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "platform/core/Error.h"

#include <expected>

namespace resources {

std::expected<Canvas, core::Error> paintWallpaper(const kelvane::WallpaperEntry& entry);

} // namespace resources
