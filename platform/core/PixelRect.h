// A rectangle of whole device pixels: x from the left, y down from the top, covering the
// columns [x, right()) and the rows [y, bottom()).
#pragma once

namespace core {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(int column, int row) const {
        return column >= x && column < right() && row >= y && row < bottom();
    }
};

} // namespace core
