#include "kelvane/scene/drawing/TrackLayer.h"

#include "kelvane/scene/drawing/PixelMapping.h"
#include "kelvane/scene/drawing/TrackDrawing.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

// Prints lie on the ground line, which stays in the lowest fifth of every picture.
constexpr double layerShare = 0.3; // of the picture height

bool startsWith(const std::vector<Track>& tracks, const std::vector<Track>& prefix) {
    return tracks.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), tracks.begin());
}

} // namespace

void TrackLayer::draw(cairo_t* context, const std::vector<Track>& tracks, const core::Rect& picture,
                      double unit) {
    const std::optional<AxisMapping> mapping = axisMapping(context);
    if (!mapping || mapping->verticalSign > 0) {
        drawTracks(context, tracks, picture, unit);
        return;
    }
    const core::Rect band(picture.origin, {picture.width(), picture.height() * layerShare});
    const core::Rect pixels = mapping->pixelRect(band);
    const double left = std::floor(pixels.minX());
    const double top = std::floor(pixels.minY());
    const Placement wanted{static_cast<int>(std::ceil(pixels.maxX()) - left),
                           static_cast<int>(std::ceil(pixels.maxY()) - top), mapping->scale,
                           pixels.minX() - left, pixels.minY() - top};
    if (wanted.widthPixels <= 0 || wanted.heightPixels <= 0) {
        return;
    }
    const bool reusable = image && wanted == placement && startsWith(tracks, painted);
    if (!reusable) {
        image = makeImageSurface(CAIRO_FORMAT_ARGB32, wanted.widthPixels, wanted.heightPixels);
        placement = wanted;
        painted.clear();
    }
    if (!image) {
        drawTracks(context, tracks, picture, unit);
        return;
    }
    paint(tracks, painted.size(), picture, unit, mapping->offsetX - left, mapping->offsetY - top);
    painted = tracks;
    paintOnPixels(context, image.get(), left, top, 1);
}

// Prints from the first new one on, in the image's pixels with the scene's y-up space.
void TrackLayer::paint(const std::vector<Track>& tracks, std::size_t first,
                       const core::Rect& picture, double unit, double offsetX, double offsetY) {
    if (first >= tracks.size()) {
        return;
    }
    ContextHandle layer(cairo_create(image.get()));
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, placement.scale, 0, 0, -placement.scale, offsetX, offsetY);
    cairo_set_matrix(layer.get(), &matrix);
    const std::vector<Track> fresh(tracks.begin() + static_cast<std::ptrdiff_t>(first),
                                   tracks.end());
    drawTracks(layer.get(), fresh, picture, unit);
    cairo_surface_flush(image.get());
}

} // namespace kelvane
