// The man with his dog, or the reindeer with its sled, crossing the snowy ground of one of
// the application's own pictures from left to right and leaving prints that falling snow
// fills. One traveller crosses at a time; the next sets out once the last one has left and
// every print is covered, taking turns when both kinds are allowed. Positions are fractions
// of the picture rectangle; figure sizes are reference points of a picture 360 units high,
// scaled by figureScale. Platform-free and deterministic: drawing lives in drawing/.
#pragma once

#include "kelvane/scene/SceneWalk.h"
#include "kelvane/scene/Track.h"

#include <array>
#include <vector>

namespace kelvane {

enum class Traveller { walkers, sled };

class KelvaneWalk : public SceneWalk {
public:
    static constexpr double personPeriod = 1.49; // seconds per stride cycle of the man
    static constexpr double dogPeriod = 1.06;    // seconds per gait cycle of the dog
    static constexpr double strideLength = 25;   // reference points per man cycle
    static constexpr double start = -0.045;      // start x of the walkers
    static constexpr double figureScale = 0.65;
    static constexpr double dogLead = 0.044;   // fraction of the picture width ahead of the man
    static constexpr double sledPeriod = 1.35; // seconds per reindeer gait cycle
    static constexpr double sledStride = 28.7; // reference points per reindeer cycle
    static constexpr double deerFeet = 65.7;   // reference point to the reindeer's feet
    static constexpr double sledFront = 98;    // reference point to the reindeer's front
    static constexpr double sledRear = 40;     // reference point back to the sled's rear

    // One hoof of the reindeer: offset in reference points, phase in cycles, and whether it
    // is on the far side of the body (its prints lie a little higher up the picture).
    struct Hoof {
        double x;
        double phase;
        bool farSide;
    };
    static constexpr std::array<Hoof, 4> hooves{{
        {63.3, 0, false},
        {84.7, 0.5, false},
        {62.5, 0.5, true},
        {85.8, 0, true},
    }};

    // Width of one reference point as a fraction of the picture width.
    static double referenceWidth(double aspect);
    // Height of one reference point as a fraction of the picture height.
    static constexpr double referenceHeight() { return figureScale / 360; }
    // Ground height at x (fraction of the width) as a fraction of the picture height.
    static double ground(double x, double aspect);

    // Which travellers may appear. Dropping the current one sends the other from the left.
    void setTravellers(bool walkers, bool sled);

    // SceneWalk.
    void advance(double seconds, double aspect, double covering) override;
    bool isMoving() const override;
    core::Rect travellerBox(double aspect) const override;

    Traveller traveller() const { return current; }
    bool walkersAllowed() const { return walkersWanted; }
    bool sledAllowed() const { return sledWanted; }
    // The traveller has left the picture and waits for its prints to be covered.
    bool away() const { return gone; }
    // The traveller is placed at its start before the next move.
    bool starting() const { return placing; }
    // Seconds of walk time; the sprites' gait phases follow it.
    double time() const { return seconds; }
    // The man's x, or the sled's reference point's.
    double x() const { return position; }
    // How far the sled leans along the ground from its reference point to the reindeer's
    // feet, radians (positive uphill to the right).
    double sledSlope(double aspect) const;
    const std::vector<Track>& tracks() const { return prints; }
    int trackCount() const { return static_cast<int>(prints.size()); }
    bool sledIsOut() const { return current == Traveller::sled && !gone; }

private:
    bool allows(Traveller traveller) const;
    void cover(double amount);
    void place(double aspect);
    void moveSled(double seconds, double t0, double t1, double aspect);
    void moveWalkers(double seconds, double t0, double t1, double aspect);
    void leave(TrackKind kind, double x, double y, double angle = 0);

    Traveller current = Traveller::walkers;
    bool walkersWanted = true;
    bool sledWanted = false;
    bool gone = false;
    bool placing = true;
    double seconds = 0;
    double position = start;
    std::vector<Track> prints; // oldest first
};

} // namespace kelvane
