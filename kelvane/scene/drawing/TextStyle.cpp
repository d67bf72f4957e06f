/*
 * Holds the parts of the text cache that describe a text rather than draw it: reading a design
 * from a stored number, building a style, the room its shadow needs, and the hash of a cache key.
 */
#include "kelvane/scene/drawing/KelvaneTextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kelvane {

std::optional<KelvaneTextCache::Design> KelvaneTextCache::designFromRawValue(int rawValue) {
    if (rawValue < 0 || rawValue > static_cast<int>(Design::monospacedDigits)) {
        return std::nullopt;
    }
    return static_cast<Design>(rawValue);
}

// The scale is raised to at least 1. A NaN scale stays NaN, which the renderer's check for finite
// numbers then refuses.
KelvaneTextCache::Style::Style(double sizePoints, Weight fontWeight, Design fontDesign,
                               const core::Colour& colour, double blurPoints, double blurAlpha,
                               double dropPoints, double pixelsPerPoint)
    : size(sizePoints), weight(fontWeight), design(fontDesign), red(colour.red),
      green(colour.green), blue(colour.blue), alpha(colour.alpha), shadowBlur(blurPoints),
      shadowAlpha(blurAlpha), shadowDrop(dropPoints), scale(std::max(pixelsPerPoint, 1.0)) {}

double KelvaneTextCache::Style::padding() const {
    return std::ceil(shadowBlur + shadowDrop) + 1;
}

std::size_t KelvaneTextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t value) {
        // Mixing in the previous hash makes the order count, so swapping two values, such as red
        // and green, generally changes the result.
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    const Style& style = key.style;
    for (double number :
         {style.size, style.red, style.green, style.blue, style.alpha, style.shadowBlur,
          style.shadowAlpha, style.shadowDrop, style.scale, key.width}) {
        mix(std::hash<double>{}(number));
    }
    mix(static_cast<std::size_t>(style.weight));
    mix(static_cast<std::size_t>(style.design));
    mix(static_cast<std::size_t>(key.part));
    return hash;
}

} // namespace kelvane
