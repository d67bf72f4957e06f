#include "kelvane/scene/DockSnowpack.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

std::optional<double> DockSnowpack::amount(long column) const {
    const double value = depthOfColumn(column);
    if (value <= 0) {
        return std::nullopt;
    }
    return value;
}

bool DockSnowpack::hasSnow(double lower, double upper) const {
    if (!(lower <= upper)) {
        return false;
    }
    const long lastColumn = firstColumn + static_cast<long>(depths.size()) - 1;
    const long from = std::max(static_cast<long>(std::ceil(lower / spacing)), firstColumn);
    const long to = std::min(static_cast<long>(std::floor(upper / spacing)), lastColumn);
    for (long column = from; column <= to; ++column) {
        if (depths[column - firstColumn] > 0) {
            return true;
        }
    }
    return false;
}

void DockSnowpack::deposit(double x, const DockSnowSurface& surface) {
    const long nearest = std::lround(x / spacing);
    for (long column = nearest - 1; column <= nearest + 1; ++column) {
        if (surface.elevation(column * spacing)) {
            addToColumn(column, column == nearest ? 0.16 : 0.04);
        }
    }
}

double DockSnowpack::depth(double x) const {
    const double position = x / spacing;
    const double below = std::floor(position);
    const double fraction = position - below;
    const long column = static_cast<long>(below);
    return (1 - fraction) * depthOfColumn(column) + fraction * depthOfColumn(column + 1);
}

void DockSnowpack::melt(double amount) {
    for (double& value : depths) {
        if (value <= 0) {
            continue;
        }
        if (value <= amount) {
            value = 0;
            --snowyColumns;
        } else {
            value -= amount;
        }
    }
    if (snowyColumns == 0) {
        clear();
    }
}

void DockSnowpack::clear() {
    depths.clear();
    firstColumn = 0;
    snowyColumns = 0;
}

double DockSnowpack::depthOfColumn(long column) const {
    const long index = column - firstColumn;
    if (index < 0 || index >= static_cast<long>(depths.size())) {
        return 0;
    }
    return depths[index];
}

void DockSnowpack::addToColumn(long column, double added) {
    if (depths.empty()) {
        firstColumn = column;
    }
    if (column < firstColumn) {
        depths.insert(depths.begin(), firstColumn - column, 0.0);
        firstColumn = column;
    }
    const long index = column - firstColumn;
    if (index >= static_cast<long>(depths.size())) {
        depths.resize(index + 1, 0.0);
    }
    double& value = depths[index];
    if (value <= 0) {
        ++snowyColumns;
    }
    value = std::min(value + added, 1.0);
}

} // namespace kelvane
