/*
 * Wraps a scene renderer in a function that builds a new draw context for each call.
 */
#include "kelvane/app/view/SceneView.h"

#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/shared/KelvaneLanguage.h"

#include <memory>

namespace kelvane {

SceneDrawer makeSceneView() {
    // Copies of the returned function share this renderer.
    auto renderer = std::make_shared<SceneRenderer>();
    return [renderer](cairo_t* context, const KelvaneScene& scene, const core::Rect& dirty,
                      double backingScale) {
        DrawContext drawContext;
        drawContext.backingScale = backingScale;
        drawContext.dirtyRect = dirty;
        // Read at each draw, so a language change shows at the next one.
        drawContext.language =
            KelvaneLanguage::english() ? ClockLanguage::english : ClockLanguage::german;
        renderer->draw(context, scene, drawContext);
    };
}

} // namespace kelvane
