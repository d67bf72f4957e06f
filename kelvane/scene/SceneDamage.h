// Which parts of a scene's view one step of the weather changes, so that a view repaints and
// uploads only those instead of the whole screen: the tiles that flakes and the walk covered
// after the previous step or cover after this one, and the clouds that moved to other pixels
// (clouds are drawn on whole pixels, so a slow cloud shows a change only every few steps),
// merged into a few rectangles. The sun shade, the saver's swaying picture and its clock
// change the whole view.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "platform/core/Geometry.h"

#include <vector>

namespace kelvane {

class SceneDamage {
public:
    static constexpr double tileSize = 32; // points

    // pixelsPerPoint: of the view the scene is drawn in.
    explicit SceneDamage(double pixelsPerPoint = 1) : scale(pixelsPerPoint) {}
    void setPixelsPerPoint(double pixelsPerPoint) { scale = pixelsPerPoint; }

    // After a step that asked for `asked` (view points, y up): what the view must repaint.
    // A request narrower than the whole view is the step's own and goes out as it is.
    std::vector<core::Rect> afterStep(const KelvaneScene& scene, const core::Rect& asked);
    // The view was repainted whole from the scene as it is now.
    void repaintedWhole(const KelvaneScene& scene);

private:
    // Tiles of the view, row by row from the bottom; true where moving content lies.
    struct Tiles {
        int columns = 0;
        int rows = 0;
        std::vector<bool> marked;
    };
    // Where a cloud's picture lands in the view's pixels, and how opaque it is.
    struct PlacedCloud {
        core::Rect frame;
        long left = 0;
        long top = 0;
        long width = 0;
        long height = 0;
        double opacity = 0;
        bool samePixels(const PlacedCloud& other) const;
    };
    struct Span {
        int first = 0;
        int last = 0; // one past the last tile
    };
    static bool changesWholeView(const KelvaneScene& scene);
    static Tiles coveredTiles(const KelvaneScene& scene);
    std::vector<PlacedCloud> placedClouds(const KelvaneScene& scene) const;
    static void markMovedClouds(Tiles& tiles, const std::vector<PlacedCloud>& from,
                                const std::vector<PlacedCloud>& to, const core::Rect& bounds);
    static std::vector<Span> rowSpans(const Tiles& tiles, int row);
    static std::vector<core::Rect> mergedRectangles(const Tiles& tiles, const core::Rect& bounds);

    double scale;
    Tiles previous;
    std::vector<PlacedCloud> previousClouds;
    bool previousShaded = false;
};

} // namespace kelvane
