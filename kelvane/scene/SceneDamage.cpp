#include "kelvane/scene/SceneDamage.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

// Beyond a flake's arm length or dot size: its line width, smoothing and pixel rounding.
constexpr double flakeMargin = 3;
constexpr double cloudMargin = 1;
// Gaps in a row narrower than this many tiles are repainted with it.
constexpr int shortestGapTiles = 8;

void mark(std::vector<bool>& marked, int columns, int rows, const core::Rect& box,
          const core::Rect& bounds) {
    const core::Rect inside = box.intersection(bounds);
    if (inside.isEmpty()) {
        return;
    }
    const auto tile = [](double offset) {
        return static_cast<int>(std::floor(offset / SceneDamage::tileSize));
    };
    const int left = std::max(tile(inside.minX() - bounds.minX()), 0);
    const int right = std::min(tile(inside.maxX() - bounds.minX()), columns - 1);
    const int bottom = std::max(tile(inside.minY() - bounds.minY()), 0);
    const int top = std::min(tile(inside.maxY() - bounds.minY()), rows - 1);
    for (int row = bottom; row <= top; ++row) {
        std::fill_n(marked.begin() + row * columns + left, right - left + 1, true);
    }
}

} // namespace

std::vector<core::Rect> SceneDamage::afterStep(const KelvaneScene& scene, const core::Rect& asked) {
    const core::Rect& bounds = scene.bounds();
    const bool shadedBefore = previousShaded;
    Tiles now = coveredTiles(scene);
    std::vector<PlacedCloud> clouds = placedClouds(scene);
    previousShaded = scene.shade() > 0;
    const bool whole = asked != bounds || changesWholeView(scene) || shadedBefore ||
                       now.marked.size() != previous.marked.size();
    Tiles changed = now;
    if (!whole) {
        std::transform(changed.marked.begin(), changed.marked.end(), previous.marked.begin(),
                       changed.marked.begin(), [](bool a, bool b) { return a || b; });
        markMovedClouds(changed, previousClouds, clouds, bounds);
        markMovedClouds(changed, clouds, previousClouds, bounds);
    }
    previous = std::move(now);
    previousClouds = std::move(clouds);
    if (whole) {
        return {asked};
    }
    return mergedRectangles(changed, bounds);
}

void SceneDamage::repaintedWhole(const KelvaneScene& scene) {
    previous = coveredTiles(scene);
    previousClouds = placedClouds(scene);
    previousShaded = scene.shade() > 0;
}

bool SceneDamage::PlacedCloud::samePixels(const PlacedCloud& other) const {
    return left == other.left && top == other.top && width == other.width &&
           height == other.height && opacity == other.opacity;
}

// As the drawing places them: resized to whole pixels and put on whole pixels.
std::vector<SceneDamage::PlacedCloud> SceneDamage::placedClouds(const KelvaneScene& scene) const {
    std::vector<PlacedCloud> placed;
    if (!scene.cloudTexture()) {
        return placed; // clouds without a texture are not drawn
    }
    for (const Cloud& cloud : scene.clouds()) {
        const core::Rect frame = scene.cloudFrame(cloud);
        placed.push_back({frame, std::lround(frame.minX() * scale),
                          std::lround(frame.maxY() * scale), std::lround(frame.width() * scale),
                          std::lround(frame.height() * scale),
                          scene.options().density * cloud.opacity});
    }
    return placed;
}

// Marks the clouds of `from` that `to` does not show on the same pixels.
void SceneDamage::markMovedClouds(Tiles& tiles, const std::vector<PlacedCloud>& from,
                                  const std::vector<PlacedCloud>& to, const core::Rect& bounds) {
    for (const PlacedCloud& cloud : from) {
        const bool kept = std::ranges::any_of(
            to, [&](const PlacedCloud& other) { return cloud.samePixels(other); });
        if (!kept) {
            mark(tiles.marked, tiles.columns, tiles.rows,
                 cloud.frame.insetBy(-cloudMargin, -cloudMargin), bounds);
        }
    }
}

bool SceneDamage::changesWholeView(const KelvaneScene& scene) {
    return scene.shade() > 0 || scene.showsClock() || scene.movesSaverBackground();
}

SceneDamage::Tiles SceneDamage::coveredTiles(const KelvaneScene& scene) {
    const core::Rect& bounds = scene.bounds();
    Tiles tiles;
    tiles.columns = std::max(static_cast<int>(std::ceil(bounds.width() / tileSize)), 0);
    tiles.rows = std::max(static_cast<int>(std::ceil(bounds.height() / tileSize)), 0);
    tiles.marked.assign(std::size_t(tiles.columns) * std::size_t(tiles.rows), false);
    const auto cover = [&](const core::Rect& box) {
        mark(tiles.marked, tiles.columns, tiles.rows, box, bounds);
    };
    for (const Flake& flake : scene.flakes()) {
        const double reach = flake.size + flakeMargin;
        cover(core::Rect(flake.x - reach, flake.y - reach, 2 * reach, 2 * reach));
    }
    if (scene.isWalking()) {
        cover(scene.walkArea());
    }
    return tiles;
}

// The marked tiles of a row as few spans [first, last) as possible. Short gaps are painted
// over: the X server and the compositor pay for every piece of a scanline, so a row in many
// narrow pieces costs more than the whole row.
std::vector<SceneDamage::Span> SceneDamage::rowSpans(const Tiles& tiles, int row) {
    std::vector<Span> spans;
    for (int column = 0; column < tiles.columns; ++column) {
        if (!tiles.marked[std::size_t(row * tiles.columns + column)]) {
            continue;
        }
        if (spans.empty() || column - spans.back().last >= shortestGapTiles) {
            spans.push_back({column, column + 1});
        } else {
            spans.back().last = column + 1;
        }
    }
    return spans;
}

// Each row's spans, with spans of the same extent in neighbouring rows joined.
std::vector<core::Rect> SceneDamage::mergedRectangles(const Tiles& tiles,
                                                      const core::Rect& bounds) {
    std::vector<core::Rect> rectangles;
    std::vector<core::Rect> open; // spans of the previous row, still growing upwards
    for (int row = 0; row < tiles.rows; ++row) {
        std::vector<core::Rect> grown;
        for (const Span& span : rowSpans(tiles, row)) {
            const core::Rect piece(bounds.minX() + span.first * tileSize,
                                   bounds.minY() + row * tileSize,
                                   (span.last - span.first) * tileSize, tileSize);
            const auto below = std::ranges::find_if(open, [&](const core::Rect& growing) {
                return growing.minX() == piece.minX() && growing.width() == piece.width();
            });
            if (below == open.end()) {
                grown.push_back(piece);
                continue;
            }
            grown.push_back(below->unionWith(piece));
            open.erase(below);
        }
        rectangles.insert(rectangles.end(), open.begin(), open.end());
        open = std::move(grown);
    }
    rectangles.insert(rectangles.end(), open.begin(), open.end());
    for (core::Rect& rectangle : rectangles) {
        rectangle = rectangle.intersection(bounds);
    }
    return rectangles;
}

} // namespace kelvane
