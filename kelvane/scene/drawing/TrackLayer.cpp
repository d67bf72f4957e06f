/*
 * Keeps the prints in an image and decides per frame how much of it can be reused. The context's
 * mapping gives the image's size and sub-pixel position; if these match the last frame and the
 * tracks only grew at the end, just the new prints are painted, otherwise the image is made anew.
 * The image then goes onto the context on whole pixels. When the mapping does not suit or no image
 * can be made, the prints are drawn directly.
 */
#include "kelvane/scene/drawing/TrackLayer.h"

#include "kelvane/scene/drawing/PixelMapping.h"
#include "kelvane/scene/drawing/TrackDrawing.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

// Prints lie on the ground line, which stays in the lowest fifth of every picture.
constexpr double layerShare = 0.3; // of the picture height

void drawTracksOn(cairo_t* context, const std::vector<Track>& tracks, const core::Rect& picture,
                  double unit, WalkGround ground) {
    // Direct drawing only adds ovals, so old content has to be cleared first; the image copy in
    // draw replaces it by itself.
    if (ground == WalkGround::stale) {
        clearClip(context);
    }
    drawTracks(context, tracks, picture, unit);
}

// A changed, removed or reordered older print makes this false, as painted ovals cannot be taken
// out of the image again.
bool startsWith(const std::vector<Track>& tracks, const std::vector<Track>& prefix) {
    return tracks.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), tracks.begin());
}

// The pixels of the picture's lower part, which the image holds (not rounded).
core::Rect bandPixels(const AxisMapping& mapping, const core::Rect& picture) {
    // In the y-up scene the origin is the bottom edge, so a picture 600 points high gives its
    // lowest 180.
    return mapping.pixelRect(
        core::Rect(picture.origin, {picture.width(), picture.height() * layerShare}));
}

} // namespace

// Edges at pixels 10.3 and 50.6 give left 10, width 41 and phase 0.3. The whole-pixel corner is
// kept out of the placement, so moving the picture by whole pixels still reuses the image.
TrackLayer::Layout TrackLayer::layout(const AxisMapping& mapping, const core::Rect& picture) {
    const core::Rect pixels = bandPixels(mapping, picture);
    const double left = std::floor(pixels.minX());
    const double top = std::floor(pixels.minY());
    return {{static_cast<int>(std::ceil(pixels.maxX()) - left),
             static_cast<int>(std::ceil(pixels.maxY()) - top), mapping.scale, pixels.minX() - left,
             pixels.minY() - top},
            left,
            top};
}

// Only the whole pixels inside the band count: its edge pixels may lie partly outside the
// picture, whose clip would blend them with what the target held.
bool TrackLayer::covers(cairo_t* context, const core::Rect& picture) const {
    const std::optional<AxisMapping> mapping = axisMapping(context);
    if (!mapping || mapping->verticalSign > 0) {
        return false;
    }
    const core::Rect inside = bandPixels(*mapping, picture);
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The clip is measured in pixel space to compare it with the band; the restore gives the
    // caller its own matrix back.
    cairo_save(context);
    usePixelSpace(context);
    cairo_clip_extents(context, &left, &top, &right, &bottom);
    cairo_restore(context);
    return left < right && top < bottom && left >= std::ceil(inside.minX()) &&
           right <= std::floor(inside.maxX()) && top >= std::ceil(inside.minY()) &&
           bottom <= std::floor(inside.maxY());
}

void TrackLayer::draw(cairo_t* context, const std::vector<Track>& tracks, const core::Rect& picture,
                      double unit, WalkGround ground) {
    const std::optional<AxisMapping> mapping = axisMapping(context);
    // The image is painted with a flipped y axis, so it fits only a context whose y axis points
    // up.
    if (!mapping || mapping->verticalSign > 0) {
        drawTracksOn(context, tracks, picture, unit, ground);
        return;
    }
    const Layout wanted = layout(*mapping, picture);
    if (wanted.placement.widthPixels <= 0 || wanted.placement.heightPixels <= 0) {
        return;
    }
    // A failed image is null here, so the next frame tries to make it again even though the
    // placement matches.
    const bool reusable = image && wanted.placement == placement && startsWith(tracks, painted);
    if (!reusable) {
        image = makeImageSurface(CAIRO_FORMAT_ARGB32, wanted.placement.widthPixels,
                                 wanted.placement.heightPixels);
        placement = wanted.placement;
        painted.clear();
    }
    if (!image) {
        drawTracksOn(context, tracks, picture, unit, ground);
        return;
    }
    // The offsets are taken relative to the image's corner, so a print keeps the same sub-pixel
    // position as in the context.
    paint(tracks, painted.size(), picture, unit, mapping->offsetX - wanted.left,
          mapping->offsetY - wanted.top);
    // Recorded only after painting, because the old count tells paint where the new prints begin.
    painted = tracks;
    if (ground == WalkGround::stale) {
        copyOnPixels(context, image.get(), wanted.left, wanted.top);
    } else {
        paintOnPixels(context, image.get(), wanted.left, wanted.top, 1);
    }
}

// Prints from the first new one on, in the image's pixels with the scene's y-up space.
void TrackLayer::paint(const std::vector<Track>& tracks, std::size_t first,
                       const core::Rect& picture, double unit, double offsetX, double offsetY) {
    // The usual case when only the travellers move: the image is left untouched.
    if (first >= tracks.size()) {
        return;
    }
    ContextHandle layer(cairo_create(image.get()));
    cairo_matrix_t matrix;
    // Pixel y is offsetY − scale × y: with offset 100 and scale 2, a scene y of 10 lands on row
    // 80.
    cairo_matrix_init(&matrix, placement.scale, 0, 0, -placement.scale, offsetX, offsetY);
    cairo_set_matrix(layer.get(), &matrix);
    const std::vector<Track> fresh(tracks.begin() + static_cast<std::ptrdiff_t>(first),
                                   tracks.end());
    drawTracks(layer.get(), fresh, picture, unit);
    cairo_surface_flush(image.get());
}

} // namespace kelvane
