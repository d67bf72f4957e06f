// Snow lying on the Dock: columns 7 points apart, each holding a depth in (0, 1]. Column k
// sits at x = k × 7 in the owning scene's coordinates.
#pragma once

#include "kelvane/scene/DockSnowSurface.h"

#include <optional>
#include <vector>

namespace kelvane {

class DockSnowpack {
public:
    static constexpr double spacing = 7; // points between columns

    bool isEmpty() const { return columns.empty(); }
    // Number of columns holding snow.
    int columnCount() const { return static_cast<int>(columns.size()); }
    // Depth of a column, none when it holds no snow.
    std::optional<double> amount(long column) const;
    // Some column lies within [lower, upper] (bounds included), however shallow.
    bool hasSnow(double lower, double upper) const;

    // A flake landing at x: 0.16 on the nearest column and 0.04 on each neighbour, each only
    // where the surface exists, each column capped at 1. A non-finite or absurdly far x is ignored.
    void deposit(double x, const DockSnowSurface& surface);
    // Depth between columns, interpolated linearly; absent columns count as 0.
    double depth(double x) const;
    // Every column loses the amount; columns that reach 0 go.
    void melt(double amount);
    void clear();

    friend bool operator==(const DockSnowpack&, const DockSnowpack&) = default;

private:
    struct Column {
        long index;
        double depth;
        friend bool operator==(const Column&, const Column&) = default;
    };

    double depthOfColumn(long column) const;
    void addToColumn(long column, double added);

    // Sorted by index; a plain vector because a pack holds at most a few hundred columns and
    // a flake landing or a melt step then allocates nothing once it has grown.
    std::vector<Column> columns;
};

} // namespace kelvane
