// One cloud bank drifting rightwards; its frame is derived by the scene, never stored.
#pragma once

namespace kelvane {

struct Cloud {
    double leadingEdge = 0; // x of the right edge, points
    double size = 0;        // multiplier of the scene's base cloud width
    double altitude = 0;    // added to the base height, fraction of the view height
    double speed = 0;       // multiplier of the scene's cloud travel speed
    double opacity = 0;     // 0…1, for drawing and for the share in sun shading
    double snowShare = 0;   // share of the scene's snow emission
    double emission = 0;    // accumulated fraction of a flake not yet emitted

    friend bool operator==(const Cloud&, const Cloud&) = default;
};

} // namespace kelvane
