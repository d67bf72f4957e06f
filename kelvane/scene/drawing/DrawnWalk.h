// A KelvaneWalk that draws itself into its picture's rectangle: the prints, then the man with
// his dog or the reindeer with its sled from the walk's sprites, on soft ground shadows, each
// figure kept as an image at the screen's scale.
#pragma once

#include "kelvane/scene/KelvaneWalk.h"
#include "kelvane/scene/drawing/DrawableWalk.h"
#include "kelvane/scene/drawing/FigureImages.h"
#include "kelvane/scene/drawing/TrackLayer.h"
#include "kelvane/scene/drawing/WalkSprites.h"

#include <memory>

namespace kelvane {

class DrawnWalk final : public KelvaneWalk, public DrawableWalk {
public:
    // Without sprites (or with some missing) the prints and shadows are still drawn.
    explicit DrawnWalk(std::shared_ptr<const WalkSprites> sprites);

    void draw(cairo_t* context, const core::Rect& pictureFrame, WalkGround ground) const override;

private:
    void drawSled(cairo_t* context, const core::Rect& picture, double unit) const;
    void drawWalkers(cairo_t* context, const core::Rect& picture, double unit) const;

    std::shared_ptr<const WalkSprites> pictures;
    // What drawing keeps between frames; not part of the walk's state.
    mutable TrackLayer printLayer;
    mutable FigureImages figureImages;
    mutable Traveller imagedTraveller = Traveller::walkers; // whose images figureImages holds
};

} // namespace kelvane
