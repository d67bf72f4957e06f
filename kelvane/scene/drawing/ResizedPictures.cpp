/*
 * Keeps a list of scaled copies, matched by source, pixel size and opacity, and paints or hands
 * out the one that fits. A frame runs beginFrame, any number of draw or place calls, then
 * endFrame: the first unmarks the entries, a lookup marks the one it returns, and the last erases
 * those left unmarked. Placed images belong to their entries, so use them before endFrame.
 */
#include "kelvane/scene/drawing/ResizedPictures.h"

#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/PixelMapping.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvane {

void ResizedPictures::beginFrame() {
    for (Entry& entry : entries) {
        entry.used = false;
    }
}

void ResizedPictures::endFrame() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.used; });
}

cairo_surface_t* ResizedPictures::resized(cairo_surface_t* source, int widthPixels,
                                          int heightPixels, double opacity) {
    for (Entry& entry : entries) {
        // The source is compared by address, not by its pixels, and the opacity exactly, so a
        // fading picture gets a new copy at each step.
        if (entry.source == source && entry.widthPixels == widthPixels &&
            entry.heightPixels == heightPixels && entry.opacity == opacity) {
            entry.used = true;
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
    // The filter belongs to the current source pattern, so it must follow the call that sets the
    // source.
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(context.get(), opacity);
    context.reset();
    entries.push_back({source, widthPixels, heightPixels, opacity, std::move(image), true});
    return entries.back().image.get();
}

std::optional<ResizedPictures::Placed> ResizedPictures::place(cairo_t* context,
                                                              cairo_surface_t* picture,
                                                              const core::Rect& rect,
                                                              double opacity) {
    const std::optional<AxisMapping> mapping = axisMapping(context);
    if (!mapping) {
        return std::nullopt;
    }
    const core::Rect pixels = mapping->pixelRect(rect);
    // The size is rounded apart from the position, so a moving picture keeps its copy: 20.4 pixels
    // wide at 10.3 and then 10.6 uses the same 20-pixel image, at 10 and then 11.
    const int widthPixels = static_cast<int>(std::lround(pixels.width()));
    const int heightPixels = static_cast<int>(std::lround(pixels.height()));
    cairo_surface_t* image = resized(picture, widthPixels, heightPixels, opacity);
    if (!image) {
        return std::nullopt;
    }
    return Placed{image, static_cast<int>(std::lround(pixels.minX())),
                  static_cast<int>(std::lround(pixels.minY()))};
}

void ResizedPictures::draw(cairo_t* context, cairo_surface_t* picture, const core::Rect& rect,
                           double opacity) {
    if (!axisMapping(context)) {
        drawPictureInRect(context, picture, rect, opacity);
    } else if (const std::optional<Placed> placed = place(context, picture, rect, opacity)) {
        // The copy already carries the opacity; passing 0.5 again would show it at 0.25.
        paintOnPixels(context, placed->image, placed->left, placed->top, 1);
    }
}

} // namespace kelvane
