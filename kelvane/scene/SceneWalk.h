// What the scene needs from the walker and sled animation that may cross its picture.
#pragma once

namespace kelvane {

// A stretch of the picture's width, fractions (0 left edge, 1 right edge).
struct WalkSpan {
    double left = 0;
    double right = 1;
};

class SceneWalk {
public:
    virtual ~SceneWalk() = default;
    // One step: aspect = picture width / height; covering = fraction of a print's depth that
    // snow fills per second (0 while no snow falls).
    virtual void advance(double seconds, double aspect, double covering) = 0;
    // False while the walk only waits for its prints to be covered.
    virtual bool isMoving() const = 0;
    // Where the travellers are drawn now, shadows included; a walk that cannot tell says the
    // whole width.
    virtual WalkSpan travellerSpan(double aspect) const {
        (void)aspect;
        return {};
    }
};

} // namespace kelvane
