#include "kelvane/scene/drawing/SceneRenderer.h"

#include "kelvane/scene/TreeAnchor.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/ChristmasLights.h"
#include "kelvane/scene/drawing/ClockLayer.h"
#include "kelvane/scene/drawing/CloudLayer.h"
#include "kelvane/scene/drawing/CloudPixels.h"
#include "kelvane/scene/drawing/Colour.h"
#include "kelvane/scene/drawing/DrawableWalk.h"
#include "kelvane/scene/drawing/FlakeLayer.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/PixelMapping.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr core::Colour backgroundColour{0.08, 0.18, 0.31, 1};

double backingScaleOrOne(const DrawContext& drawContext) {
    return drawContext.backingScale.value_or(1);
}

// The part of the box in the band's rows.
core::PixelRect rowsOf(const core::PixelRect& box, int band) {
    const int top = std::max(box.y, band * FlakeBands::rowsPerBand);
    const int bottom = std::min(box.bottom(), (band + 1) * FlakeBands::rowsPerBand);
    return {box.x, top, box.width, std::max(bottom - top, 0)};
}

void fillBounds(cairo_t* context, const core::Rect& bounds, const core::Colour& colour) {
    cairo_rectangle(context, bounds.minX(), bounds.minY(), bounds.width(), bounds.height());
    setSourceColour(context, colour);
    cairo_fill(context);
}

// The screen saver's slow sideways sway of its picture, applied to what lies on it.
void applySaverPan(cairo_t* context, const KelvaneScene& scene, const DrawContext& drawContext) {
    const std::optional<core::Size> size = scene.imageSize();
    if (!scene.movesSaverBackground() || !size) {
        return;
    }
    const double scale = backingScaleOrOne(drawContext);
    const core::Rect still = kelvaneSaverImageFrame(*size, scene.bounds(), 0, scale);
    const core::Rect now = kelvaneSaverImageFrame(*size, scene.bounds(), scene.elapsed(), scale);
    cairo_translate(context, now.midX() - still.midX(), 0);
}

} // namespace

SceneRenderer::SceneRenderer(KelvaneTextCache& textCache) : texts(textCache) {}

core::Rect SceneRenderer::imageFrame(const KelvaneScene& scene, core::Size pictureSize,
                                     const DrawContext& drawContext) {
    if (scene.movesSaverBackground()) {
        return kelvaneSaverImageFrame(pictureSize, scene.bounds(), 0,
                                      backingScaleOrOne(drawContext));
    }
    return kelvaneImageFrame(pictureSize, scene.bounds());
}

void SceneRenderer::draw(cairo_t* context, const KelvaneScene& scene,
                         const DrawContext& drawContext) {
    const core::Rect& bounds = scene.bounds();
    const core::Rect dirty = drawContext.dirtyRect.value_or(bounds);
    pictures.beginFrame();
    cairo_save(context);
    useSceneCoordinates(context, bounds);
    cairo_rectangle(context, dirty.minX(), dirty.minY(), dirty.width(), dirty.height());
    cairo_clip(context);
    // Without a picture, lights, shade or walk, the weather's bands clear themselves.
    const bool weatherOnly =
        !scene.background() && !scene.showsTree() && scene.shade() <= 0 && !scene.walk();
    if (!weatherOnly) {
        // The windows are transparent: what was painted before is erased, by the walk itself
        // where nothing lies beneath it.
        const WalkGround ground = walkGround(context, scene, drawContext);
        if (ground == WalkGround::ready) {
            clearClip(context);
        }
        drawPictureLayers(context, scene, drawContext);
        // The shade darkens the picture and the lights, not the weather drawn after it.
        if (scene.shade() > 0) {
            fillBounds(context, bounds, core::Colour{0, 0, 0, scene.shade()});
        }
        drawWalk(context, scene, drawContext, ground);
    }
    drawWeather(context, scene, weatherOnly ? Clearing::byBand : Clearing::done);
    if (scene.showsClock()) {
        drawClock(context, scene, drawContext, texts);
    }
    cairo_restore(context);
    pictures.endFrame();
}

// A pixel target is painted band by band, each band's clearing, clouds and flakes while its
// pixels are in cache: a whole frame's pixels are far more than a cache holds, and blitting
// thousands of flakes all over it would fetch each row from memory again and again. The
// pixels are written directly, as Cairo's over would write them, since a Cairo call per band
// and layer would cost more than the pixels themselves.
void SceneRenderer::drawWeather(cairo_t* context, const KelvaneScene& scene, Clearing clearing) {
    const std::optional<AxisMapping> mapping = axisMapping(context);
    const std::optional<PixelTarget> pixels =
        mapping ? pixelTargetOf(context, *mapping) : std::nullopt;
    cairo_surface_t* target = cairo_get_group_target(context);
    const std::optional<std::vector<core::PixelRect>> boxes =
        pixels ? clipPixelBoxes(context, cairo_image_surface_get_width(target),
                                cairo_image_surface_get_height(target))
               : std::nullopt;
    const std::optional<std::vector<ResizedPictures::Placed>> clouds =
        boxes ? placedClouds(context, scene, pictures) : std::nullopt;
    if (!clouds) {
        if (clearing == Clearing::byBand) {
            clearClip(context);
        }
        drawClouds(context, scene, pictures);
        drawFlakes(context, scene.flakes(), scene.elapsed(), flakeSprites);
        return;
    }
    std::vector<PlacedImage> cloudImages;
    for (const ResizedPictures::Placed& cloud : *clouds) {
        cairo_surface_flush(cloud.image);
        cloudImages.push_back({cairo_image_surface_get_data(cloud.image),
                               cairo_image_surface_get_stride(cloud.image),
                               cairo_image_surface_get_width(cloud.image),
                               cairo_image_surface_get_height(cloud.image), cloud.left, cloud.top});
    }
    flakeBands.place(scene.flakes(), scene.elapsed(), *mapping,
                     cairo_image_surface_get_height(target), flakeSprites);
    cairo_surface_flush(target);
    const CloudGround ground =
        clearing == Clearing::byBand ? CloudGround::clear : CloudGround::painted;
    const core::PixelRect& writable = pixels->writable;
    for (int band = writable.y / FlakeBands::rowsPerBand;
         band * FlakeBands::rowsPerBand < writable.bottom(); ++band) {
        for (const core::PixelRect& box : *boxes) {
            PixelTarget piece = *pixels;
            piece.writable = rowsOf(box, band);
            paintCloudPixels(piece, cloudImages, ground);
        }
        flakeBands.blit(*pixels, band);
    }
    cairo_surface_mark_dirty(target);
}

void SceneRenderer::drawPictureLayers(cairo_t* context, const KelvaneScene& scene,
                                      const DrawContext& drawContext) {
    const ScenePicture* background = scene.background().get();
    if (background) {
        fillBounds(context, scene.bounds(), backgroundColour);
    }
    cairo_save(context);
    applySaverPan(context, scene, drawContext);
    if (const CairoPicture* picture = CairoPicture::from(background)) {
        pictures.draw(context, picture->surface(), imageFrame(scene, picture->size(), drawContext),
                      1);
    }
    if (scene.showsTree()) {
        drawChristmasLights(context, treeAnchor(scene, drawContext));
    }
    cairo_restore(context);
}

// Where the tree's lights hang on the scene's picture; only while the scene shows the tree.
TreeAnchor SceneRenderer::treeAnchor(const KelvaneScene& scene, const DrawContext& drawContext) {
    return kelvaneTreeAnchor(imageFrame(scene, *scene.imageSize(), drawContext),
                             scene.wallpaperName());
}

// Stale when the walk is the first thing painted in the clip.
WalkGround SceneRenderer::walkGround(cairo_t* context, const KelvaneScene& scene,
                                     const DrawContext& drawContext) {
    const std::optional<core::Size> size = scene.imageSize();
    if (!dynamic_cast<const DrawableWalk*>(scene.walk().get()) || !size || scene.background() ||
        scene.shade() > 0) {
        return WalkGround::ready;
    }
    if (scene.showsTree()) {
        cairo_save(context);
        applySaverPan(context, scene, drawContext);
        const bool lit = christmasLightsMeetClip(context, treeAnchor(scene, drawContext));
        cairo_restore(context);
        if (lit) {
            return WalkGround::ready;
        }
    }
    return WalkGround::stale;
}

void SceneRenderer::drawWalk(cairo_t* context, const KelvaneScene& scene,
                             const DrawContext& drawContext, WalkGround ground) {
    const auto* walk = dynamic_cast<const DrawableWalk*>(scene.walk().get());
    const std::optional<core::Size> size = scene.imageSize();
    if (!walk || !size) {
        return;
    }
    cairo_save(context);
    applySaverPan(context, scene, drawContext);
    walk->draw(context, imageFrame(scene, *size, drawContext), ground);
    cairo_restore(context);
}

} // namespace kelvane
