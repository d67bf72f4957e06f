#include "kelvane/scene/drawing/CloudLayer.h"

#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/PixelMapping.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

cairo_surface_t* CloudLayer::resized(cairo_surface_t* source, int widthPixels, int heightPixels,
                                     double opacity) {
    for (Resized& entry : images) {
        if (entry.source == source && entry.widthPixels == widthPixels &&
            entry.heightPixels == heightPixels && entry.opacity == opacity) {
            entry.usedThisFrame = true;
            return entry.image.get();
        }
    }
    SurfaceHandle image = makeImageSurface(CAIRO_FORMAT_ARGB32, widthPixels, heightPixels);
    if (!image) {
        return nullptr;
    }
    ContextHandle context(cairo_create(image.get()));
    cairo_scale(context.get(),
                static_cast<double>(widthPixels) / cairo_image_surface_get_width(source),
                static_cast<double>(heightPixels) / cairo_image_surface_get_height(source));
    cairo_set_source_surface(context.get(), source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(context.get(), opacity);
    context.reset();
    images.push_back({source, widthPixels, heightPixels, opacity, std::move(image), true});
    return images.back().image.get();
}

void CloudLayer::draw(cairo_t* context, const KelvaneScene& scene) {
    const CloudTexture* texture = scene.cloudTexture().get();
    const CairoPicture* picture = texture ? CairoPicture::from(texture->picture().get()) : nullptr;
    if (!picture) {
        return;
    }
    for (Resized& entry : images) {
        entry.usedThisFrame = false;
    }
    const std::optional<AxisMapping> mapping = axisMapping(context);
    for (const Cloud& cloud : scene.clouds()) {
        const core::Rect frame = scene.cloudFrame(cloud);
        if (!frame.intersects(scene.bounds())) {
            continue;
        }
        const double opacity = scene.options().density * cloud.opacity;
        if (!mapping) {
            drawPictureInRect(context, picture->surface(), frame, opacity);
            continue;
        }
        // Whole pixels: a soft cloud moving by a fraction of a pixel a frame shows no steps.
        const core::Rect pixels = mapping->pixelRect(frame);
        const int widthPixels = static_cast<int>(std::lround(pixels.width()));
        const int heightPixels = static_cast<int>(std::lround(pixels.height()));
        cairo_surface_t* image = resized(picture->surface(), widthPixels, heightPixels, opacity);
        if (!image) {
            continue;
        }
        paintOnPixels(context, image, std::round(pixels.minX()), std::round(pixels.minY()), 1);
    }
    std::erase_if(images, [](const Resized& entry) { return !entry.usedThisFrame; });
}

} // namespace kelvane
