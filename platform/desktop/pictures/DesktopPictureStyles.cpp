/*
 * Translates placements into the words and numbers of GNOME and Xfce, and their settings back into
 * options. The way out starts from a PictureFit, with all defaults settled, while the way back may
 * leave options unknown. A round trip is not exact: shrinkToFit goes out as "scaled" and returns
 * as proportional scaling without clipping, which pictureFit turns into fit.
 */
#include "platform/desktop/pictures/DesktopPictureStyles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace desktop {
namespace {

// Xfce's image styles.
constexpr int xfceCentred = 1;
constexpr int xfceTiled = 2;
constexpr int xfceStretched = 3;
constexpr int xfceScaled = 4;
constexpr int xfceZoomed = 5;
constexpr int xfceSpanning = 6;

DesktopPictureOptions proportional(bool clipping) {
    return {ImageScaling::proportionallyUpOrDown, clipping, std::nullopt};
}

// Clipping stays unknown because pictureFit ignores it for the scalings passed here.
DesktopPictureOptions unscaled(ImageScaling scaling) {
    return {scaling, std::nullopt, std::nullopt};
}

std::optional<FillColour> colourFromHex(std::string_view text) {
    // The exact length keeps the three digit pairs, at offsets 1, 3 and 5, inside the text.
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    std::array<double, 3> parts{};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        unsigned value = 0;
        const char* first = text.data() + 1 + index * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character that is no hex digit: "1g" gives 1
        // without an error, and only the end position shows that the pair was not used up.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
        parts[index] = value / 255.0;
    }
    return FillColour{parts[0], parts[1], parts[2], 1};
}

int colourByte(double part) {
    // Adding 0.5 rounds, since int cuts off the fraction: 0.5 becomes 128, written as "80". The
    // clamp keeps the result within two hex digits.
    return int(std::clamp(part, 0.0, 1.0) * 255 + 0.5);
}

} // namespace

std::string gnomePictureOption(PictureFit fit) {
    switch (fit) {
    case PictureFit::fit:
    // The limit on enlarging is lost here, so a small picture is enlarged like any other.
    case PictureFit::shrinkToFit:
        return "scaled";
    case PictureFit::cover:
    case PictureFit::shrinkToCover:
        return "zoom";
    case PictureFit::stretch:
        return "stretched";
    case PictureFit::centre:
        return "centered";
    }
    return "scaled";
}

std::string gnomeColour(const FillColour& colour) {
    // Room for the hash sign, six digits and the closing NUL.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colourByte(colour.red),
                  colourByte(colour.green), colourByte(colour.blue));
    return text.data();
}

DesktopPictureOptions optionsFromGnome(std::string_view pictureOption, std::string_view colour) {
    DesktopPictureOptions options;
    if (pictureOption == "scaled") {
        options = proportional(false);
    } else if (pictureOption == "zoom" || pictureOption == "spanned") {
        options = proportional(true);
    } else if (pictureOption == "stretched") {
        options = unscaled(ImageScaling::axesIndependently);
    } else if (pictureOption == "centered" || pictureOption == "wallpaper") {
        options = unscaled(ImageScaling::none);
    }
    // Set after the branches, because each assignment there replaces the whole struct and would
    // clear the fill.
    options.fill = colourFromHex(colour);
    return options;
}

int xfceImageStyle(PictureFit fit) {
    switch (fit) {
    case PictureFit::fit:
    case PictureFit::shrinkToFit:
        return xfceScaled;
    case PictureFit::cover:
    case PictureFit::shrinkToCover:
        return xfceZoomed;
    case PictureFit::stretch:
        return xfceStretched;
    case PictureFit::centre:
        return xfceCentred;
    }
    return xfceScaled;
}

DesktopPictureOptions optionsFromXfce(std::optional<int> imageStyle,
                                      std::optional<FillColour> colour) {
    DesktopPictureOptions options;
    // Zero matches no case, so a missing style ends in the default like an unknown one and leaves
    // scaling and clipping unknown.
    switch (imageStyle.value_or(0)) {
    case xfceScaled:
        options = proportional(false);
        break;
    case xfceZoomed:
    case xfceSpanning:
        options = proportional(true);
        break;
    case xfceStretched:
        options = unscaled(ImageScaling::axesIndependently);
        break;
    case xfceCentred:
    case xfceTiled:
        options = unscaled(ImageScaling::none);
        break;
    default:
        break;
    }
    // Comes last for the same reason as in optionsFromGnome: the branches overwrite the fill.
    options.fill = colour;
    return options;
}

} // namespace desktop
