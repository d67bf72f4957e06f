// Points, sizes and rectangles in the system's coordinates: origin at the bottom left, y up.
// Conversions to and from X11's top-left, y-down convention live here too.
#pragma once

namespace core {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    Point offsetBy(double dx, double dy) const { return {x + dx, y + dy}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point rectOrigin, Size rectSize) : origin(rectOrigin), size(rectSize) {}
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    friend bool operator==(const Rect&, const Rect&) = default;

    double minX() const;
    double midX() const;
    double maxX() const;
    double minY() const;
    double midY() const;
    double maxY() const;
    double width() const;
    double height() const;
    Point center() const { return {midX(), midY()}; }

    // A rectangle with no area (and so the null rectangle of an empty intersection).
    bool isEmpty() const { return width() <= 0 || height() <= 0; }

    // Negative sizes are turned positive by moving the origin.
    Rect standardized() const;
    // The intersection; the zero rectangle when the two do not overlap.
    Rect intersection(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    // The smallest rectangle holding both; an empty operand is ignored.
    Rect unionWith(const Rect& other) const;
    // Shrinks by dx on the left and right and dy at the bottom and top (negative grows).
    Rect insetBy(double dx, double dy) const;
    Rect offsetBy(double dx, double dy) const;
    // The smallest rectangle with integer edges that contains this one.
    Rect integral() const;
    // Half-open on the max edges, like the original system's point test.
    bool contains(Point point) const;
    bool contains(const Rect& other) const;
};

// X11 and GDK measure y downwards from the top of a reference height (the first screen's
// height for screens, a window's height for its contents). Flipping is its own inverse.
Rect flippedRect(const Rect& rect, double referenceHeight);
Point flippedPoint(Point point, double referenceHeight);

} // namespace core
