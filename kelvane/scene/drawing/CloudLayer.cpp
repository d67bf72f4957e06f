/*
 * Paints the scene's one shared cloud picture once for each cloud in view, either straight into a
 * Cairo context or as a list of resized copies. Both ways fetch the surface and walk the clouds
 * through the same two helpers, so they agree on frames, opacities and order.
 */
#include "kelvane/scene/drawing/CloudLayer.h"

#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/PixelMapping.h"

namespace kelvane {
namespace {

cairo_surface_t* cloudPicture(const KelvaneScene& scene) {
    const CloudTexture* texture = scene.cloudTexture().get();
    const CairoPicture* picture = texture ? CairoPicture::from(texture->picture().get()) : nullptr;
    return picture ? picture->surface() : nullptr;
}

// Calls paint(frame, opacity) for each cloud that reaches into the bounds, in list order.
template <typename Paint> void forEachShownCloud(const KelvaneScene& scene, Paint paint) {
    for (const Cloud& cloud : scene.clouds()) {
        const core::Rect frame = scene.cloudFrame(cloud);
        if (frame.intersects(scene.bounds())) {
            paint(frame, scene.options().density * cloud.opacity);
        }
    }
}

} // namespace

void drawClouds(cairo_t* context, const KelvaneScene& scene, ResizedPictures& pictures) {
    cairo_surface_t* picture = cloudPicture(scene);
    if (!picture) {
        return;
    }
    forEachShownCloud(scene, [&](const core::Rect& frame, double opacity) {
        pictures.draw(context, picture, frame, opacity);
    });
}

std::optional<std::vector<ResizedPictures::Placed>>
placedClouds(cairo_t* context, const KelvaneScene& scene, ResizedPictures& pictures) {
    // Tested before the picture, so a missing value speaks of the context's mapping alone, while
    // an empty list means that there are no copies to paint.
    if (!axisMapping(context)) {
        return std::nullopt;
    }
    std::vector<ResizedPictures::Placed> placed;
    cairo_surface_t* picture = cloudPicture(scene);
    if (!picture) {
        return placed;
    }
    forEachShownCloud(scene, [&](const core::Rect& frame, double opacity) {
        // A cloud that place gives no copy for is skipped, and the others keep their order.
        if (const std::optional<ResizedPictures::Placed> cloud =
                pictures.place(context, picture, frame, opacity)) {
            placed.push_back(*cloud);
        }
    });
    return placed;
}

} // namespace kelvane
