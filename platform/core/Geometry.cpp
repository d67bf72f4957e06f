/*
 * Works out edges, combinations and flips of rectangles whose width or height may be negative. The
 * edge methods absorb the sign, and most of the other operations are built on them, so they give
 * the same answer for either way of writing the same area.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace core {

// With origin 10 and width -4 the rectangle spans 6 to 10, so the origin is then the right edge.
double Rect::minX() const {
    return std::min(origin.x, origin.x + size.width);
}
double Rect::maxX() const {
    return std::max(origin.x, origin.x + size.width);
}
// Needs no care for the sign: origin 10 and width -4 give 8, the middle of 6 to 10.
double Rect::midX() const {
    return origin.x + size.width / 2;
}
double Rect::minY() const {
    return std::min(origin.y, origin.y + size.height);
}
double Rect::maxY() const {
    return std::max(origin.y, origin.y + size.height);
}
double Rect::midY() const {
    return origin.y + size.height / 2;
}
double Rect::width() const {
    return std::abs(size.width);
}
double Rect::height() const {
    return std::abs(size.height);
}

Rect Rect::standardized() const {
    return {minX(), minY(), width(), height()};
}

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(minX(), other.minX());
    const double right = std::min(maxX(), other.maxX());
    const double bottom = std::max(minY(), other.minY());
    const double top = std::min(maxY(), other.maxY());
    // Rectangles that only touch count as apart, and the result is then the zero rectangle at the
    // origin, not an empty one where they meet.
    if (right <= left || top <= bottom) {
        return {};
    }
    return {left, bottom, right - left, top - bottom};
}

Rect Rect::unionWith(const Rect& other) const {
    // Without this, an empty rectangle lying far away would stretch the union out to its position.
    if (isEmpty()) {
        return other.standardized();
    }
    if (other.isEmpty()) {
        return standardized();
    }
    const double left = std::min(minX(), other.minX());
    const double bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left,
            std::max(maxY(), other.maxY()) - bottom};
}

Rect Rect::insetBy(double dx, double dy) const {
    // The insets assume that the origin is the lower left corner, which holds only once the sizes
    // are positive.
    const Rect base = standardized();
    return {base.origin.x + dx, base.origin.y + dy, base.size.width - 2 * dx,
            base.size.height - 2 * dy};
}

Rect Rect::offsetBy(double dx, double dy) const {
    return {origin.x + dx, origin.y + dy, size.width, size.height};
}

// Rounds the edges, not the size: x 0.6 with width 1 covers 0.6 to 1.6 and becomes 0 to 2, whereas
// a rounded width of 1 would not cover it.
Rect Rect::integral() const {
    const double left = std::floor(minX());
    const double bottom = std::floor(minY());
    return {left, bottom, std::ceil(maxX()) - left, std::ceil(maxY()) - bottom};
}

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

// Edges may coincide here, so a rectangle with an area contains itself; an empty one is contained
// nowhere.
bool Rect::contains(const Rect& other) const {
    return !other.isEmpty() && other.minX() >= minX() && other.maxX() <= maxX() &&
           other.minY() >= minY() && other.maxY() <= maxY();
}

// The top edge becomes the new origin: at reference height 100, y 10 with height 20 turns into y
// 70, and flipping that gives 10 again.
Rect flippedRect(const Rect& rect, double referenceHeight) {
    const Rect base = rect.standardized();
    return {base.origin.x, referenceHeight - base.maxY(), base.size.width, base.size.height};
}

Point flippedPoint(Point point, double referenceHeight) {
    return {point.x, referenceHeight - point.y};
}

} // namespace core
