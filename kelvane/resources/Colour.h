// A straight (not premultiplied) RGB colour with components 0…1, and blends of two.
#pragma once

namespace resources {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;

    // amount 0 gives this colour, 1 gives other.
    Colour mixedWith(const Colour& other, double amount) const {
        return {red + (other.red - red) * amount, green + (other.green - green) * amount,
                blue + (other.blue - blue) * amount};
    }
    Colour scaled(double factor) const { return {red * factor, green * factor, blue * factor}; }
    double luminance() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
};

} // namespace resources
