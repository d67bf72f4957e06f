#include "tockwell/native/install/ClockIcon.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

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

// The point at a distance from the face's centre, angle in hours on the dial (0 = twelve).
std::string dialPoint(double distance, double hours) {
    const double angle = hours / 12 * 2 * std::numbers::pi;
    return number(centreX + std::sin(angle) * distance) + " " +
           number(centreY - std::cos(angle) * distance);
}

std::string line(double fromDistance, double toDistance, double hours) {
    std::string path = "M";
    path += dialPoint(fromDistance, hours);
    path += "L";
    path += dialPoint(toDistance, hours);
    return path;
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
    return "M" + number(x - alongX) + " " + number(y - alongY) + "A" + number(halfWidth) + " " +
           number(halfWidth) + " 0 0 1 " + number(x + alongX) + " " + number(y + alongY) + "Z";
}

std::string element(const std::string& name, const std::string& attributes) {
    return "<" + name + " " + attributes + "/>\n";
}

} // namespace

std::string clockIconSvg() {
    const std::string bells = bell(-1.6) + bell(1.6);
    const std::string feet =
        line(faceRadius, faceRadius + 6, 4.8) + line(faceRadius, faceRadius + 6, 7.2);
    const std::string hands = line(0, 10, 10) + line(0, 15, 2);
    const std::string face = "cx=\"" + number(centreX) + "\" cy=\"" + number(centreY) + "\" r=\"" +
                             number(faceRadius) + "\"";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
           "viewBox=\"0 0 64 64\">\n"
           "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" +
           element("path", "fill=\"none\" stroke=\"" + std::string(rim) +
                               "\" stroke-opacity=\"0.85\" stroke-width=\"7\" d=\"" + feet + "\"") +
           element("path",
                   "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"4\" d=\"" + feet + "\"") +
           element("path", "fill=\"#ffffff\" stroke=\"" + std::string(rim) +
                               "\" stroke-opacity=\"0.85\" stroke-width=\"3\" d=\"" + bells +
                               "\"") +
           element("circle", face + " fill=\"#ffffff\" stroke=\"" + std::string(rim) +
                                 "\" stroke-opacity=\"0.85\" stroke-width=\"4\"") +
           element("path", "fill=\"none\" stroke=\"" + std::string(rim) +
                               "\" stroke-width=\"1.6\" d=\"" + ticks() + "\"") +
           element("path", "fill=\"none\" stroke=\"" + std::string(rim) +
                               "\" stroke-width=\"3\" d=\"" + hands + "\"") +
           element("circle", "cx=\"" + number(centreX) + "\" cy=\"" + number(centreY) +
                                 "\" r=\"2.2\" fill=\"#c0392b\"") +
           "</g>\n</svg>\n";
}

} // namespace tockwell
