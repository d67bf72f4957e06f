/*
 * Keeps snow depths in a sorted list of columns: landing flakes add to it, melting takes away and
 * the queries read it. Lookups and insertions rely on binary search, which works only while the
 * list stays sorted by index. A column without snow is absent from the list, so hasSnow need not
 * look at depths.
 */
#include "kelvane/scene/DockSnowpack.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

constexpr auto byIndex = [](const auto& column, long index) { return column.index < index; };

// Far beyond any screen; keeps column arithmetic inside the integer range.
bool isUsablePosition(double x) {
    return std::isfinite(x) && std::abs(x) < 1e12;
}

} // namespace

std::optional<double> DockSnowpack::amount(long column) const {
    const double value = depthOfColumn(column);
    if (value <= 0) {
        return std::nullopt;
    }
    return value;
}

bool DockSnowpack::hasSnow(double lower, double upper) const {
    // Written as a negation so that a NaN bound also answers false.
    if (!(lower <= upper) || columns.empty()) {
        return false;
    }
    // Clamped to the pack's own columns so that huge bounds cannot overflow the index.
    const double first = std::max(std::ceil(lower / spacing), double(columns.front().index));
    const double last = std::min(std::floor(upper / spacing), double(columns.back().index));
    // The bounds round inwards: 8 to 20 can match column 2 at x = 14, while 8 to 13 holds no
    // column position at all.
    if (first > last) {
        return false;
    }
    const auto found =
        std::lower_bound(columns.begin(), columns.end(), static_cast<long>(first), byIndex);
    return found != columns.end() && found->index <= static_cast<long>(last);
}

void DockSnowpack::deposit(double x, const DockSnowSurface& surface) {
    if (!isUsablePosition(x)) {
        return;
    }
    // x = 24 is 3.43 spacings, so column 3 at x = 21 gains 0.16 and columns 2 and 4 gain 0.04.
    const long nearest = std::lround(x / spacing);
    for (long column = nearest - 1; column <= nearest + 1; ++column) {
        if (surface.elevation(column * spacing)) {
            addToColumn(column, column == nearest ? 0.16 : 0.04);
        }
    }
}

double DockSnowpack::depth(double x) const {
    if (!isUsablePosition(x)) {
        return 0;
    }
    // After a single flake at 24, the depth there is 0.571 × 0.16 + 0.429 × 0.04 = 0.109.
    const double position = x / spacing;
    const double below = std::floor(position);
    const double fraction = position - below;
    const long column = static_cast<long>(below);
    return (1 - fraction) * depthOfColumn(column) + fraction * depthOfColumn(column + 1);
}

void DockSnowpack::melt(double amount) {
    // Erased before subtracting, so no column is left at 0 or below; erasing keeps the order.
    std::erase_if(columns, [amount](const Column& column) { return column.depth <= amount; });
    for (Column& column : columns) {
        column.depth -= amount;
    }
}

void DockSnowpack::clear() {
    columns.clear();
}

double DockSnowpack::depthOfColumn(long column) const {
    const auto found = std::lower_bound(columns.begin(), columns.end(), column, byIndex);
    if (found == columns.end() || found->index != column) {
        return 0;
    }
    return found->depth;
}

void DockSnowpack::addToColumn(long column, double added) {
    const auto found = std::lower_bound(columns.begin(), columns.end(), column, byIndex);
    if (found == columns.end() || found->index != column) {
        // found is the first column with a larger index, or the end, so inserting there keeps the
        // list sorted.
        columns.insert(found, Column{column, std::min(added, 1.0)});
        return;
    }
    found->depth = std::min(found->depth + added, 1.0);
}

} // namespace kelvane
