#include "tockwell/native/install/ClockIcon.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string_view>

namespace tockwell {
namespace {

constexpr double centreX = 32;
constexpr double centreY = 35;
constexpr double faceRadius = 21;
constexpr const char* rim = "#1d3b5c";

std::string number(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

// The pieces end to end; appended one by one, since GCC 12 at -O3 reports a false overlap
// for "literal" + std::string.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

// The point at a distance from the face's centre, angle in hours on the dial (0 = twelve).
std::string dialPoint(double distance, double hours) {
    const double angle = hours / 12 * 2 * std::numbers::pi;
    return joined({number(centreX + std::sin(angle) * distance), " ",
                   number(centreY - std::cos(angle) * distance)});
}

std::string line(double fromDistance, double toDistance, double hours) {
    return joined({"M", dialPoint(fromDistance, hours), "L", dialPoint(toDistance, hours)});
}

std::string ticks() {
    std::string path;
    for (int hour = 0; hour < 12; ++hour) {
        path += line(hour % 3 == 0 ? 14.5 : 16, 18, hour);
    }
    return path;
}

// A bell: a half disc above the face, tilted away from the middle.
std::string bell(double hours) {
    const double angle = hours / 12 * 2 * std::numbers::pi;
    const double x = centreX + std::sin(angle) * 24;
    const double y = centreY - std::cos(angle) * 24;
    const double halfWidth = 9;
    const double alongX = std::cos(angle) * halfWidth;
    const double alongY = std::sin(angle) * halfWidth;
    return joined({"M", number(x - alongX), " ", number(y - alongY), "A", number(halfWidth), " ",
                   number(halfWidth), " 0 0 1 ", number(x + alongX), " ", number(y + alongY), "Z"});
}

// A path of round-capped strokes, or filled when fill is given.
std::string path(std::string_view stroke, std::string_view width, const std::string& data,
                 std::string_view fill = "none") {
    return joined({"<path fill=\"", fill, "\" stroke=\"", stroke, "\" stroke-width=\"", width,
                   "\" d=\"", data, "\"/>\n"});
}

} // namespace

std::string clockIconSvg() {
    const std::string rimColour = joined({rim, "\" stroke-opacity=\"0.85"});
    const std::string bells = bell(-1.6) + bell(1.6);
    const std::string feet =
        line(faceRadius, faceRadius + 6, 4.8) + line(faceRadius, faceRadius + 6, 7.2);
    const std::string hands = line(0, 10, 10) + line(0, 15, 2);
    const std::string centre =
        joined({"cx=\"", number(centreX), "\" cy=\"", number(centreY), "\""});
    return joined(
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
         "viewBox=\"0 0 64 64\">\n"
         "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n",
         path(rimColour, "7", feet), path("#ffffff", "4", feet),
         path(rimColour, "3", bells, "#ffffff"),
         joined({"<circle ", centre, " r=\"", number(faceRadius), "\" fill=\"#ffffff\" stroke=\"",
                 rimColour, "\" stroke-width=\"4\"/>\n"}),
         path(rim, "1.6", ticks()), path(rim, "3", hands),
         joined({"<circle ", centre, " r=\"2.2\" fill=\"#c0392b\"/>\n"}), "</g>\n</svg>\n"});
}

} // namespace tockwell
