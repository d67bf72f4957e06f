// Text rendered once per (text, style, width limit, part) into a small image with its soft
// shadow baked in, and afterwards drawn by blitting that image. Main thread only.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"
#include "kelvane/scene/drawing/Colour.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvane {

class KelvaneTextCache {
public:
    enum class Design { system = 0, monospaced = 1, monospacedDigits = 2 };
    static std::optional<Design> designFromRawValue(int rawValue);

    enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

    struct Style {
        Style(double sizePoints, Weight fontWeight, Design fontDesign, const core::Colour& colour,
              double blurPoints, double blurAlpha, double dropPoints, double pixelsPerPoint);

        double size; // points
        Weight weight;
        Design design;
        double red;
        double green;
        double blue;
        double alpha;
        double shadowBlur;  // points; 0 draws no shadow
        double shadowAlpha; // of the black shadow
        double shadowDrop;  // points the shadow falls below the text
        double scale;       // pixels per point, at least 1

        // Room kept around the text for its shadow, points on every side.
        double padding() const;
        friend bool operator==(const Style&, const Style&) = default;
    };

    static constexpr double unlimitedWidth = std::numeric_limits<double>::max();
    static constexpr std::size_t entryLimit = 600;

    // The process-wide cache, created on first use.
    static KelvaneTextCache& shared();

    // The text's own size without padding, for an unlimited width; zero for empty text or when
    // rendering fails.
    core::Size size(std::string_view text, const Style& style);
    // Draws the text and its shadow so that the text box's origin corner (bottom-left in a y-up
    // context, top-left in a y-down one) is at point; the text is truncated with "…" when
    // wider than maxWidth points.
    void draw(cairo_t* context, std::string_view text, core::Point point, const Style& style,
              double maxWidth);
    // Draws each character centred in a cell as wide as the digit "0", all shadows first.
    void drawMonospaced(cairo_t* context, std::string_view text, core::Point point,
                        const Style& style, double maxWidth = unlimitedWidth);

    std::size_t count() const { return entries.size(); }

    // What a cached image holds.
    enum class Part { textWithShadow = 0, text = 1, shadow = 2 };
    struct Entry {
        SharedSurface image; // the text plus padding, scale pixels per point
        core::Size size;     // the text's own size, points
    };

private:
    struct Key {
        std::string text;
        Style style;
        double width;
        Part part;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    const Entry* lookup(std::string_view text, const Style& style, double width, Part part);
    static void drawEntry(cairo_t* context, const Entry& entry, core::Point point,
                          const Style& style);
    void drawCharacters(cairo_t* context, const std::vector<std::string>& characters,
                        core::Point point, const Style& style, double cellWidth, Part part);

    std::unordered_map<Key, Entry, KeyHash> entries;
};

} // namespace kelvane
