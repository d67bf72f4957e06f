// One falling snowflake, in view points (origin bottom-left, y up).
#pragma once

namespace kelvane {

struct Flake {
    double x = 0;         // left edge of the dot, points
    double y = 0;         // bottom edge of the dot, points
    double size = 0;      // dot diameter or crystal arm length, points (1.2…5.0)
    double speed = 0;     // fall speed, points per second (28…105)
    double phase = 0;     // wobble phase and crystal start angle, radians (0…6.28)
    bool crystal = false; // six arms instead of a dot; drawn so only when size > 3

    friend bool operator==(const Flake&, const Flake&) = default;
};

} // namespace kelvane
