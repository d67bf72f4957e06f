// A colour as sRGB components 0…1 with straight (not premultiplied) alpha, and blends of two.
#pragma once

namespace core {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    friend bool operator==(const Colour&, const Colour&) = default;

    // amount 0 gives this colour, 1 gives other; alpha blends alike.
    Colour mixedWith(const Colour& other, double amount) const {
        return {red + (other.red - red) * amount, green + (other.green - green) * amount,
                blue + (other.blue - blue) * amount, alpha + (other.alpha - alpha) * amount};
    }
    // Darker below 1, lighter above; alpha stays.
    Colour scaled(double factor) const {
        return {red * factor, green * factor, blue * factor, alpha};
    }
    double luminance() const { return 0.2126 * red + 0.7152 * green + 0.0722 * blue; }
};

} // namespace core
