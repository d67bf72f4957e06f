// Where a foot of a walking figure is at a phase of its cycle, and where the knee between
// hip and foot goes. Positions are the figure's reference points: x forward from the body's
// reference point, y up from the ground. A planted foot stays on one spot of the ground:
// the spot where the walk leaves that foot's print.
#pragma once

#include "platform/core/Geometry.h"

namespace resources {

struct FootCycle {
    double printOffset = 0;  // x of the print relative to the body when it is made
    double printPhase = 0;   // phase (cycles) at which the walk leaves the print
    double stanceBegin = 0;  // phase, relative to printPhase, at which the foot comes down
    double stanceLength = 0; // fraction of a cycle the foot stays planted, 0 < length < 1
    double strideLength = 0; // reference points the body travels per cycle
    double liftHeight = 0;   // highest point of the swing above groundHeight
    double groundHeight = 0; // y of the planted foot
};

core::Point footPosition(const FootCycle& cycle, double phase);

enum class KneeBend { forward, backward };

// The joint of a two-part limb from hip to foot; the limb is straight when it cannot reach.
core::Point kneePosition(core::Point hip, core::Point foot, double upperLength, double lowerLength,
                         KneeBend bend);

} // namespace resources
