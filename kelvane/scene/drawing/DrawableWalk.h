// What the scene's drawing needs from a walk that can draw itself: the walk object the
// scene holds (a SceneWalk) also implements this to paint its prints and travellers.
#pragma once

#include "platform/core/Geometry.h"

#include <cairo.h>

namespace kelvane {

// What the context's clip holds when the walk is drawn: cleared or painted on, or pixels of an
// earlier frame that the walk replaces whole.
enum class WalkGround { ready, stale };

class DrawableWalk {
public:
    virtual ~DrawableWalk() = default;
    // pictureFrame: where the picture lies, in the y-up scene coordinates of context.
    virtual void draw(cairo_t* context, const core::Rect& pictureFrame,
                      WalkGround ground) const = 0;
};

} // namespace kelvane
