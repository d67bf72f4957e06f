/*
 * Fixes a wallpaper's pixel size from its aspect ratio, then maps the scene's landmark formulas
 * into that picture. The scene's heights run up from the bottom and the picture's y runs down from
 * the top, so each landmark's y is flipped here.
 */
#include "kelvane/resources/WallpaperLayout.h"

#include "kelvane/scene/TreeAnchor.h"
#include "kelvane/scene/WalkGround.h"

#include <cmath>

namespace resources {

WallpaperLayout::WallpaperLayout(const kelvane::WallpaperEntry& wallpaper) : entry(wallpaper) {
    // The short side stays at 2160: ratio 1.6 gives 3456 by 2160, ratio 0.5 gives 2160 by 4320.
    if (entry.ratio >= 1) {
        rows = wallpaperShortSide;
        columns = static_cast<int>(std::lround(entry.ratio * wallpaperShortSide));
    } else {
        columns = wallpaperShortSide;
        rows = static_cast<int>(std::lround(wallpaperShortSide / entry.ratio));
    }
}

std::string WallpaperLayout::name() const {
    return kelvane::wallpaperResourceName(entry);
}

core::Point WallpaperLayout::sun() const {
    const core::Size size{static_cast<double>(columns), static_cast<double>(rows)};
    const core::Point fraction = kelvane::kelvaneSunPosition(size, size);
    // A height fraction of 0.75 lands a quarter of the way down.
    return {fraction.x * columns, (1 - fraction.y) * rows};
}

core::Point WallpaperLayout::treeTop() const {
    const kelvane::TreeAnchor anchor =
        kelvane::kelvaneTreeAnchor(core::Rect(0, 0, columns, rows), name());
    return {anchor.top.x, rows - anchor.top.y};
}

double WallpaperLayout::treeUnit() const {
    return kelvane::kelvaneTreeAnchor(core::Rect(0, 0, columns, rows), name()).lightScale;
}

double WallpaperLayout::groundY(double x) const {
    return (1 - kelvane::kelvaneGround(x / columns, aspect())) * rows;
}

} // namespace resources
