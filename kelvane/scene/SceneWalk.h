// What the scene needs from the walker and sled animation that may cross its picture.
#pragma once

#include "platform/core/Geometry.h"

namespace kelvane {

class SceneWalk {
public:
    // The lowest third of the picture, in the fractions travellerBox answers in: where a walk
    // that cannot tell its travellers' box may draw.
    static inline const core::Rect lowestThird{0, 0, 1, 0.32};

    virtual ~SceneWalk() = default;
    // One step: aspect = picture width / height; covering = fraction of a print's depth that
    // snow fills per second (0 while no snow falls).
    virtual void advance(double seconds, double aspect, double covering) = 0;
    // False while the walk only waits for its prints to be covered.
    virtual bool isMoving() const = 0;
    // Where the travellers and the prints they leave are drawn now, shadows included, as
    // fractions of the picture (x from its left edge, y up from its bottom edge); empty while
    // no traveller is drawn.
    virtual core::Rect travellerBox(double aspect) const {
        (void)aspect;
        return lowestThird;
    }
};

} // namespace kelvane
