// The walk's figures kept as small images at the pixel size the screen shows them at: a
// figure is its atlas cell shrunk with a careful filter under a stack of translucent shadow
// fills, which costs far more than the frame it appears in; kept per figure and gait frame,
// a frame only copies the image to where the figure stands, by a fraction of a pixel if need
// be. Images drawn at another scale are dropped when the scale changes.
#pragma once

#include "kelvane/scene/drawing/CairoHandles.h"
#include "platform/core/Geometry.h"

#include <cairo.h>
#include <functional>
#include <map>

namespace kelvane {

enum class Figure { man, dog, sled };

class FigureImages {
public:
    // Paints the figure in this gait frame into context, whose user space has the figure's
    // feet at the origin (reference points, y up, any rotation). paint draws the figure there,
    // inside box; it is called the first time the frame is needed at this scale.
    void draw(cairo_t* context, Figure figure, int frame, const core::Rect& box,
              const std::function<void(cairo_t*)>& paint);

    // Drops every image, such as those of a traveller that has gone.
    void clear() { images.clear(); }
    std::size_t count() const { return images.size(); }

private:
    struct Key {
        Figure figure;
        int frame;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Image {
        SurfaceHandle surface;
        core::Point topLeft; // reference points
    };
    Image make(const core::Rect& box, const std::function<void(cairo_t*)>& paint) const;
    Image trimmed(Image image) const;

    std::map<Key, Image> images;
    double pixelsPerUnit = 0; // of the images held
};

} // namespace kelvane
