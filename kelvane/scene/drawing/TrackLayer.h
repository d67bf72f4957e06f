// The walk's prints kept painted in an image of the lower part of the picture, so that a
// frame in which only the travellers move paints the prints with one copy instead of
// hundreds of small fills. New prints are added to the image as they appear; a change to an
// older print (snow filling them, prints going) paints the image afresh.
#pragma once

#include "kelvane/scene/Track.h"
#include "kelvane/scene/drawing/CairoHandles.h"
#include "kelvane/scene/drawing/DrawableWalk.h"
#include "kelvane/scene/drawing/PixelMapping.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <vector>

namespace kelvane {

class TrackLayer {
public:
    // As drawTracks, through the image when the context only translates and scales. On stale
    // ground the image is copied as it is, replacing what the clip held: only where covers.
    void draw(cairo_t* context, const std::vector<Track>& tracks, const core::Rect& picture,
              double unit, WalkGround ground);
    // Whether the image lies on every pixel of the context's clip, wholly.
    bool covers(cairo_t* context, const core::Rect& picture) const;

private:
    struct Placement {
        int widthPixels = 0;
        int heightPixels = 0;
        double scale = 0;
        double phaseX = 0; // sub-pixel offset of the picture, pixels
        double phaseY = 0;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    // Where the image of the picture's lower part lies on the context's pixels, with the
    // whole pixel of its top-left corner.
    struct Layout {
        Placement placement;
        double left = 0;
        double top = 0;
    };
    static Layout layout(const AxisMapping& mapping, const core::Rect& picture);
    void paint(const std::vector<Track>& tracks, std::size_t first, const core::Rect& picture,
               double unit, double offsetX, double offsetY);

    SurfaceHandle image;
    Placement placement;
    std::vector<Track> painted; // the prints the image holds, in order
};

} // namespace kelvane
