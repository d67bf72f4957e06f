/*
 * Draws a trotting reindeer for any phase of its gait and hands that drawing function to
 * paintAtlas. drawReindeer derives a body bounce and a head nod from the phase, gets each hoof's
 * place from footPosition, and lets drawLeg fit the knee between joint and hoof. Coordinates are
 * reference points with y up and the head towards +x. The parts overlap, so the order of the
 * drawing calls decides what appears in front.
 */
#include "kelvane/resources/ReindeerAtlas.h"

#include "kelvane/resources/AtlasPainter.h"
#include "kelvane/resources/Gait.h"
#include "kelvane/resources/Painting.h"

#include <cmath>
#include <numbers>

namespace resources {
namespace {

// Where the walk draws a frame, in reference points relative to the sled's reference point.
const core::Rect referenceFrame{40.1, -5.47, 66.6, 55.9};

// 28.7 reference points per cycle; diagonal pairs of hooves share a phase (a trot), and each
// print is made in the middle of its hoof's stance. Far hooves stand 1.2 points higher.
constexpr double trotStride = 28.7;
constexpr double farGround = 1.2;
const FootCycle nearHind{63.3, 0, -0.25, 0.5, trotStride, 4.2, 0};
const FootCycle nearFront{84.7, 0.5, -0.25, 0.5, trotStride, 4.2, 0};
const FootCycle farHind{62.5, 0.5, -0.25, 0.5, trotStride, 4.2, farGround};
const FootCycle farFront{85.8, 0, -0.25, 0.5, trotStride, 4.2, farGround};

const core::Colour coat{0.5, 0.35, 0.23};
const core::Colour mane{0.88, 0.82, 0.7};
const core::Colour legs{0.36, 0.25, 0.17};
const core::Colour hooves{0.14, 0.11, 0.09};
const core::Colour antler{0.72, 0.6, 0.44};
const core::Colour harness{0.74, 0.11, 0.13};
const core::Colour gold{0.98, 0.79, 0.32};
const core::Colour night{0.05, 0.05, 0.1};

// Draws one leg from the joint down, each part over the end of the one before. The knee is solved
// to the fetlock, 1.6 above the hoof, so the two limb lengths span at most 22.6 points. In
// mid-stance the near hind leg needs about 20.5, which leaves the knee slightly bent.
void drawLeg(cairo_t* context, core::Point joint, core::Point hoof, KneeBend bend, BodySide side) {
    const core::Point fetlock{hoof.x, hoof.y + 1.6};
    const core::Point knee = kneePosition(joint, fetlock, 11.6, 11.0, bend);
    setColour(context, sideColour(coat, side));
    strokeLimb(context, {joint, knee}, 3.4);
    setColour(context, sideColour(legs, side));
    strokeLimb(context, {knee, fetlock}, 1.9);
    setColour(context, sideColour(hooves, side));
    fillSmoothShape(context, {{hoof.x - 1.4, hoof.y},
                              {hoof.x + 1.6, hoof.y},
                              {hoof.x + 1.0, hoof.y + 1.8},
                              {hoof.x - 1.1, hoof.y + 1.8}});
}

void drawAntler(cairo_t* context, core::Point base, BodySide side) {
    setColour(context, sideColour(antler, side));
    // Offsets are relative to the antler's base, with heights reduced to 85 percent: the main
    // beam's end at (-4.8, 8.1) lies 4.8 behind the base and 6.885 above it.
    const auto at = [&](double x, double y) { return core::Point{base.x + x, base.y + 0.85 * y}; };
    strokeLimb(context, {at(0, 0), at(-0.3, 3.3), at(-2.3, 6.3), at(-4.8, 8.1)}, 1.1);
    strokeLimb(context, {at(0.1, 1.3), at(2.8, 2.4)}, 0.8);
    strokeLimb(context, {at(-0.4, 3.3), at(2.2, 6.4)}, 0.8);
    strokeLimb(context, {at(-1.6, 5.5), at(0.0, 8.8)}, 0.8);
    strokeLimb(context, {at(-3.6, 7.4), at(-3.3, 9.6)}, 0.7);
}

// Every point carries the same lift, so the trunk and its harness move as one rigid piece while
// the hooves keep to their own path.
void drawBody(cairo_t* context, double lift) {
    setColour(context, coat);
    fillSmoothShape(context, {{57.8, 31.0 + lift},
                              {70.0, 32.0 + lift},
                              {84.0, 33.6 + lift},
                              {88.5, 32.6 + lift},
                              {92.0, 25.5 + lift},
                              {88.0, 18.6 + lift},
                              {74.0, 17.8 + lift},
                              {64.0, 18.8 + lift},
                              {56.6, 22.0 + lift},
                              {56.0, 28.0 + lift}});
    setColour(context, coat.mixedWith(night, 0.18));
    fillEllipse(context, {62.8, 24.5 + lift}, 5.2, 6.0);
    setColour(context, mane);
    fillSmoothShape(
        context,
        {{91.6, 26.5 + lift}, {88.0, 20.0 + lift}, {85.0, 22.5 + lift}, {86.5, 29.0 + lift}});
    setColour(context, mane);
    fillEllipse(context, {56.4, 29.0 + lift}, 1.5, 1.9);
    // Harness: a belly band that the sled's traces run to, and a collar of bells.
    setColour(context, harness);
    strokeLimb(context, {{70.4, 18.2 + lift}, {71.3, 32.0 + lift}}, 1.7);
    setColour(context, gold);
    fillEllipse(context, {70.9, 25.0 + lift}, 0.7, 0.7);
}

void drawHead(cairo_t* context, double lift, double nod) {
    // The head moves with lift and nod, but the neck's lower points, the collar and the bells take
    // lift alone. The neck therefore flexes between a steady body and a nodding head without
    // opening a gap.
    const double y = lift + nod;
    setColour(context, coat);
    fillSmoothShape(context, {{84.0, 32.6 + lift},
                              {92.5, 38.5 + y},
                              {96.0, 40.6 + y},
                              {99.0, 37.0 + y},
                              {93.0, 27.5 + lift},
                              {89.0, 24.0 + lift}});
    fillEllipse(context, {97.6, 38.8 + y}, 3.8, 2.9);
    fillEllipse(context, {101.6, 37.1 + y}, 2.8, 1.85);
    setColour(context, mane);
    fillEllipse(context, {101.9, 36.1 + y}, 2.0, 0.7);
    setColour(context, night);
    fillEllipse(context, {104.0, 37.4 + y}, 0.75, 0.65);
    fillEllipse(context, {98.9, 39.8 + y}, 0.45, 0.48);
    setColour(context, coat.mixedWith(night, 0.3));
    cairo_save(context);
    cairo_translate(context, 95.0, 41.0 + y);
    // With y up, a positive angle turns the ellipse's upper end towards -x, so the ear points
    // backwards. The origin was moved to the ear's centre first, so that it turns in place.
    cairo_rotate(context, 0.9);
    fillEllipse(context, {0, 0}, 0.85, 2.1);
    cairo_restore(context);
    setColour(context, harness);
    strokeLimb(context, {{86.6, 32.8 + lift}, {90.9, 26.0 + lift}}, 1.9);
    setColour(context, gold);
    for (const core::Point bell : {core::Point{87.6, 30.6}, {88.9, 28.6}, {90.1, 26.8}}) {
        fillEllipse(context, {bell.x, bell.y - 1.0 + lift}, 0.75, 0.75);
    }
}

void drawReindeer(cairo_t* context, double phase) {
    // Two bounces per cycle, one for each diagonal pair: the body is highest, +0.6, at phases 0
    // and 0.5 in mid-stance, and lowest at 0.25 and 0.75 when the pairs change over. Phase 1 gives
    // the same values as phase 0, so the cycle closes.
    const double lift = 0.6 * std::cos(4 * std::numbers::pi * phase);
    const double nod = 0.5 * std::sin(4 * std::numbers::pi * phase + 0.6);
    const core::Point hip{63.0, 21.5 + lift};
    const core::Point shoulder{85.0, 22.5 + lift};
    // Painted from back to front: the far antler and legs go first so that body and head cover
    // their upper ends, and the near ones go last to lie over the coat.
    drawAntler(context, {95.3, 41.6 + lift + nod}, BodySide::far);
    drawLeg(context, hip, footPosition(farHind, phase), KneeBend::backward, BodySide::far);
    drawLeg(context, shoulder, footPosition(farFront, phase), KneeBend::forward, BodySide::far);
    drawBody(context, lift);
    drawHead(context, lift, nod);
    drawAntler(context, {96.8, 41.3 + lift + nod}, BodySide::near);
    drawLeg(context, hip, footPosition(nearHind, phase), KneeBend::backward, BodySide::near);
    drawLeg(context, shoulder, footPosition(nearFront, phase), KneeBend::forward, BodySide::near);
}

} // namespace

std::expected<Canvas, core::Error> paintReindeerAtlas() {
    return paintAtlas(reindeerAtlasLayout, referenceFrame, drawReindeer);
}

} // namespace resources
