#include "kelvane/scene/KelvaneWalk.h"

#include "kelvane/scene/WalkGround.h"

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

// The dog's paws: offset in reference points and phase in cycles; the first two are in front.
struct Paw {
    double x;
    double phase;
};
constexpr std::array<Paw, 4> paws{{{-12, 0.53}, {13.5, 0}, {-13, 0.03}, {13, 0.5}}};
constexpr std::size_t frontPaws = 2;

// Heights of the prints above the ground line, fractions of the picture height: the boot
// sole, the dog's front and hind paws, the far and near hooves.
constexpr double bootLift = 0.0019359567901234573;
constexpr double frontPawLift = 0.0065;
constexpr double hindPawLift = 0.0036111111111111114;
constexpr double farHoofLift = KelvaneWalk::referenceHeight() * 1.5;
constexpr double nearHoofLift = KelvaneWalk::referenceHeight() * 0.3;
// Where each boot's print lies behind the point the foot came down, reference points.
constexpr double firstBootOffset = 7.668265387689847;
constexpr double secondBootOffset = 7.378896882494003;
// Runner marks: one every this many reference points, this far behind the reference point.
constexpr double runnerSpacing = 3;
constexpr double runnerOffset = 30;
// The walkers are away once the man is this far right.
constexpr double walkersEnd = 1.08;

double fractionalPart(double value) {
    return value - std::floor(value);
}

// A periodic event at this phase fell between the two times.
bool happenedBetween(double t0, double t1, double period, double phase) {
    return std::floor(t0 / period + phase) < std::floor(t1 / period + phase);
}

bool insidePicture(double x) {
    return x >= 0 && x <= 1;
}

// What a figure covers around the point of the ground below it, shadows, the prints it leaves
// and a reference point for the antialiased edges included: reference points, x right and y
// up, before the figure leans with the ground.
struct Reach {
    double left;
    double bottom;
    double right;
    double top;
};
constexpr Reach manReach{-20.1, -3.2, 20.1, 45};
constexpr Reach dogReach{-24.5, -1.2, 20.5, 23}; // the dog walks a little above the ground
constexpr Reach sledReach{-43.4, -6.5, 107.7, 51.5};

// The figure's reach standing at x on the ground, leaning by angle (radians), as fractions
// of the picture.
core::Rect figureBox(double x, const Reach& reach, double angle, double aspect) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    double left = INFINITY;
    double right = -INFINITY;
    double bottom = INFINITY;
    double top = -INFINITY;
    for (const double cornerX : {reach.left, reach.right}) {
        for (const double cornerY : {reach.bottom, reach.top}) {
            const double turnedX = cornerX * cosine - cornerY * sine;
            const double turnedY = cornerX * sine + cornerY * cosine;
            left = std::min(left, turnedX);
            right = std::max(right, turnedX);
            bottom = std::min(bottom, turnedY);
            top = std::max(top, turnedY);
        }
    }
    const double g = KelvaneWalk::referenceWidth(aspect);
    const double h = KelvaneWalk::referenceHeight();
    return {x + left * g, KelvaneWalk::ground(x, aspect) + bottom * h, (right - left) * g,
            (top - bottom) * h};
}

} // namespace

double KelvaneWalk::referenceWidth(double aspect) {
    return figureScale / (std::max(aspect, 0.1) * 360);
}

double KelvaneWalk::ground(double x, double aspect) {
    return kelvaneGround(x, aspect);
}

void KelvaneWalk::setTravellers(bool walkers, bool sled) {
    walkersWanted = walkers;
    sledWanted = sled;
    if (allows(current) || !(walkers || sled)) {
        return;
    }
    current = walkers ? Traveller::walkers : Traveller::sled;
    gone = false;
    placing = true;
}

bool KelvaneWalk::isMoving() const {
    return !(gone && !prints.empty());
}

double KelvaneWalk::sledSlope(double aspect) const {
    const double feet = deerFeet * referenceWidth(aspect);
    return std::atan2(ground(position + feet, aspect) - ground(position, aspect),
                      deerFeet * referenceHeight());
}

core::Rect KelvaneWalk::travellerBox(double aspect) const {
    if (gone || placing) {
        return {};
    }
    if (current == Traveller::sled) {
        return figureBox(position, sledReach, sledSlope(aspect), aspect);
    }
    return figureBox(position, manReach, 0, aspect)
        .unionWith(figureBox(position + dogLead, dogReach, 0, aspect));
}

bool KelvaneWalk::allows(Traveller traveller) const {
    return traveller == Traveller::walkers ? walkersWanted : sledWanted;
}

void KelvaneWalk::advance(double step, double aspect, double covering) {
    if (!std::isfinite(step) || step < 0 || !std::isfinite(aspect) || !std::isfinite(covering)) {
        return;
    }
    if (covering > 0) {
        cover(step * covering);
    }
    if (gone) {
        if (!prints.empty()) {
            return;
        }
        const Traveller other =
            current == Traveller::walkers ? Traveller::sled : Traveller::walkers;
        if (allows(other)) {
            current = other;
        }
        gone = false;
        place(aspect);
    } else if (placing) {
        place(aspect);
    }
    const double t0 = seconds;
    seconds += step;
    if (current == Traveller::sled) {
        moveSled(step, t0, seconds, aspect);
    } else {
        moveWalkers(step, t0, seconds, aspect);
    }
}

void KelvaneWalk::cover(double amount) {
    for (Track& track : prints) {
        track.cover += amount;
    }
    std::erase_if(prints, [](const Track& track) { return track.cover >= 1; });
}

// The sled starts with the reindeer's front just left of the picture.
void KelvaneWalk::place(double aspect) {
    placing = false;
    position = current == Traveller::sled ? -sledFront * referenceWidth(aspect) - 0.01 : start;
}

void KelvaneWalk::moveSled(double step, double t0, double t1, double aspect) {
    const double g = referenceWidth(aspect);
    const double before = position;
    position += step / sledPeriod * sledStride * g;
    if (position - sledRear * g > 1) {
        gone = true;
    }
    for (const Hoof& hoof : hooves) {
        if (!happenedBetween(t0, t1, sledPeriod, hoof.phase)) {
            continue;
        }
        const double h = position + g * hoof.x;
        leave(TrackKind::hoof, h, ground(h, aspect) + (hoof.farSide ? farHoofLift : nearHoofLift));
    }
    const double spacing = runnerSpacing * g;
    if (std::floor(before / spacing) < std::floor(position / spacing)) {
        const double r = position - runnerOffset * g;
        const double rise = ground(r + spacing, aspect) - ground(r - spacing, aspect);
        leave(TrackKind::runner, r, ground(r, aspect),
              std::atan2(rise, std::max(aspect, 0.1) * 2 * spacing));
    }
}

void KelvaneWalk::moveWalkers(double step, double t0, double t1, double aspect) {
    const double g = referenceWidth(aspect);
    position += step / personPeriod * strideLength * g;
    if (position > walkersEnd) {
        gone = true;
    }
    const double l = t0 / personPeriod;
    const double m = t1 / personPeriod;
    if (insidePicture(position)) {
        if (std::floor(l) < std::floor(m)) {
            const double b = position - strideLength * g * fractionalPart(m);
            leave(TrackKind::boot, b - firstBootOffset * g, ground(b, aspect) + bootLift);
        }
        if (std::floor(l + 0.5) < std::floor(m + 0.5)) {
            const double b = position - strideLength * g * fractionalPart(m + 0.5);
            leave(TrackKind::boot, b - secondBootOffset * g, ground(b, aspect) + bootLift);
        }
    }
    const double dog = position + dogLead;
    if (!insidePicture(dog)) {
        return;
    }
    for (std::size_t index = 0; index < paws.size(); ++index) {
        const Paw& paw = paws[index];
        if (!happenedBetween(t0, t1, dogPeriod, paw.phase)) {
            continue;
        }
        const double p = dog + g * paw.x;
        leave(TrackKind::paw, p,
              ground(p, aspect) + (index < frontPaws ? frontPawLift : hindPawLift));
    }
}

// A print would lie outside the picture where a foot comes down near an edge; none is made.
void KelvaneWalk::leave(TrackKind kind, double x, double y, double angle) {
    if (insidePicture(x)) {
        prints.push_back({x, y, kind, angle, 0});
    }
}

} // namespace kelvane
