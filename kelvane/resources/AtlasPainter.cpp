/*
 * Paints all frames of an atlas onto one canvas, or returns the creation error before anything is
 * drawn.
 */
#include "kelvane/resources/AtlasPainter.h"

#include "kelvane/resources/Painting.h"

namespace resources {

std::expected<Canvas, core::Error>
paintAtlas(const AtlasLayout& layout, const core::Rect& referenceFrame,
           const std::function<void(cairo_t*, double phase)>& drawFrame) {
    auto canvas = Canvas::create(layout.pixelWidth(), layout.pixelHeight());
    if (!canvas) {
        return canvas;
    }
    for (int frame = 0; frame < layout.frameCount(); ++frame) {
        // Set up anew for each frame, because every frame maps the same reference rectangle onto a
        // different cell.
        const SpriteSpace space(canvas->context(), layout.cell(frame), referenceFrame);
        drawFrame(canvas->context(), layout.phase(frame));
    }
    return canvas;
}

} // namespace resources
