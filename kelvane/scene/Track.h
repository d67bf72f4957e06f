// One print in the snow left by a traveller of the walk, in fractions of the picture
// rectangle (x right, y up).
#pragma once

namespace kelvane {

enum class TrackKind { boot, paw, hoof, runner };

struct Track {
    double x = 0; // fraction of the picture width
    double y = 0; // fraction of the picture height
    TrackKind kind = TrackKind::boot;
    double angle = 0; // radians; runner marks follow the slope, other prints stay level
    double cover = 0; // how far snow has filled the print: 0 fresh … 1 gone

    friend bool operator==(const Track&, const Track&) = default;
};

} // namespace kelvane
