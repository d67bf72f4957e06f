// Paints a KelvaneScene into a Cairo context: the clear fill, its own background picture,
// the tree lights, the sun shade, the walk, the clouds, the flakes and the saver clock, in
// that order. Holds what it prepares once for later frames (flake sprites, resized clouds),
// so keep one renderer per view. Cairo only: the overlay, the saver and the headless driver
// all draw through it.
#pragma once

#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/TreeAnchor.h"
#include "kelvane/scene/drawing/DrawContext.h"
#include "kelvane/scene/drawing/DrawableWalk.h"
#include "kelvane/scene/drawing/FlakeLayer.h"
#include "kelvane/scene/drawing/FlakeSprites.h"
#include "kelvane/scene/drawing/KelvaneTextCache.h"
#include "kelvane/scene/drawing/ResizedPictures.h"

#include <cairo.h>

namespace kelvane {

class SceneRenderer {
public:
    explicit SceneRenderer(KelvaneTextCache& textCache = KelvaneTextCache::shared());

    // context: the view's own y-down space (top-left origin, one unit per point, which may
    // be scaled to the window's pixels). Paints only inside the dirty rectangle, and clears
    // it first: the windows are transparent.
    void draw(cairo_t* context, const KelvaneScene& scene, const DrawContext& drawContext);

    // Where a picture of this size lies in the scene's view.
    static core::Rect imageFrame(const KelvaneScene& scene, core::Size pictureSize,
                                 const DrawContext& drawContext);

private:
    // Whether the weather's layers clear what they paint over first.
    enum class Clearing { done, byBand };
    void drawWeather(cairo_t* context, const KelvaneScene& scene, Clearing clearing);
    void drawPictureLayers(cairo_t* context, const KelvaneScene& scene,
                           const DrawContext& drawContext);
    static TreeAnchor treeAnchor(const KelvaneScene& scene, const DrawContext& drawContext);
    static WalkGround walkGround(cairo_t* context, const KelvaneScene& scene,
                                 const DrawContext& drawContext);
    void drawWalk(cairo_t* context, const KelvaneScene& scene, const DrawContext& drawContext,
                  WalkGround ground);

    KelvaneTextCache& texts;
    FlakeSprites flakeSprites;
    FlakeBands flakeBands;
    ResizedPictures pictures;
};

} // namespace kelvane
