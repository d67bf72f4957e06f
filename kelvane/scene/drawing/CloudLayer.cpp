#include "kelvane/scene/drawing/CloudLayer.h"

#include "kelvane/scene/drawing/CairoPicture.h"

namespace kelvane {

void drawClouds(cairo_t* context, const KelvaneScene& scene, ResizedPictures& pictures) {
    const CloudTexture* texture = scene.cloudTexture().get();
    const CairoPicture* picture = texture ? CairoPicture::from(texture->picture().get()) : nullptr;
    if (!picture) {
        return;
    }
    for (const Cloud& cloud : scene.clouds()) {
        const core::Rect frame = scene.cloudFrame(cloud);
        if (frame.intersects(scene.bounds())) {
            pictures.draw(context, picture->surface(), frame,
                          scene.options().density * cloud.opacity);
        }
    }
}

} // namespace kelvane
