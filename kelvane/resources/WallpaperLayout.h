// Where the landmarks of one bundled wallpaper go, in the picture's pixels (top-left origin,
// y down): the sun where the sun-shading formula looks for it, the tree top at the lights'
// anchor, and the walk's ground line. Platform-free.
#pragma once

#include "kelvane/scene/WallpaperGeometry.h"
#include "platform/core/Geometry.h"

#include <string>

namespace resources {

// Every wallpaper is 2160 pixels on its short side, so a 4K screen shows it pixel for pixel.
inline constexpr int wallpaperShortSide = 2160;

class WallpaperLayout {
public:
    explicit WallpaperLayout(const kelvane::WallpaperEntry& entry);

    std::string name() const;
    int width() const { return columns; }
    int height() const { return rows; }
    double aspect() const { return static_cast<double>(columns) / rows; }

    core::Point sun() const;
    double sunRadius() const { return 0.026 * rows; }
    core::Point treeTop() const;
    double treeUnit() const; // pixels per unit of the tree lights' drawing space
    // The walk's feet stand on this line; the snow's upper edge lies snowCrestLift above it so
    // that prints and paws land on snow.
    double groundY(double x) const;
    double snowCrestY(double x) const { return groundY(x) - snowCrestLift * rows; }

    static constexpr double snowCrestLift = 0.011; // fraction of the picture height

private:
    kelvane::WallpaperEntry entry;
    int columns = 0;
    int rows = 0;
};

} // namespace resources
