#include "kelvane/scene/drawing/SceneRenderer.h"

#include "kelvane/scene/TreeAnchor.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/ChristmasLights.h"
#include "kelvane/scene/drawing/ClockLayer.h"
#include "kelvane/scene/drawing/CloudLayer.h"
#include "kelvane/scene/drawing/Colour.h"
#include "kelvane/scene/drawing/DrawableWalk.h"
#include "kelvane/scene/drawing/FlakeLayer.h"
#include "kelvane/scene/drawing/PicturePainting.h"

namespace kelvane {
namespace {

constexpr core::Colour backgroundColour{0.08, 0.18, 0.31, 1};

double backingScaleOrOne(const DrawContext& drawContext) {
    return drawContext.backingScale.value_or(1);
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
    // The windows are transparent: erase what was painted before.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(context, 0, 0, 0, 0);
    cairo_paint(context);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);

    drawPictureLayers(context, scene, drawContext);
    // The shade darkens the picture and the lights, not the weather drawn after it.
    if (scene.shade() > 0) {
        fillBounds(context, bounds, core::Colour{0, 0, 0, scene.shade()});
    }
    drawWalk(context, scene, drawContext);
    drawClouds(context, scene, pictures);
    drawFlakes(context, scene.flakes(), scene.elapsed(), flakeSprites);
    if (scene.showsClock()) {
        drawClock(context, scene, drawContext, texts);
    }
    cairo_restore(context);
    pictures.endFrame();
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
        const core::Rect frame = imageFrame(scene, *scene.imageSize(), drawContext);
        drawChristmasLights(context, kelvaneTreeAnchor(frame, scene.wallpaperName()));
    }
    cairo_restore(context);
}

void SceneRenderer::drawWalk(cairo_t* context, const KelvaneScene& scene,
                             const DrawContext& drawContext) {
    const auto* walk = dynamic_cast<const DrawableWalk*>(scene.walk().get());
    const std::optional<core::Size> size = scene.imageSize();
    if (!walk || !size) {
        return;
    }
    cairo_save(context);
    applySaverPan(context, scene, drawContext);
    walk->draw(context, imageFrame(scene, *size, drawContext));
    cairo_restore(context);
}

} // namespace kelvane
