/*
 * Paints the walk cycle of a dog seen from the side, one phase per atlas cell. The painter calls
 * drawDog for each frame, and everything in the pose follows from the phase: body lift, nod and
 * wag from sine waves, the paws from their foot cycles. The parts are then painted from the far
 * side to the near side in reference points, with y pointing up.
 */
#include "kelvane/resources/DogAtlas.h"

#include "kelvane/resources/AtlasPainter.h"
#include "kelvane/resources/Gait.h"
#include "kelvane/resources/Painting.h"

#include <cmath>
#include <numbers>

namespace resources {
namespace {

constexpr double figureWidth = 38.10526315789474;
// Centred on x = 0 and 20 points high, from -0.15 to 19.85, which leaves a thin strip below the
// ground line at 0.
const core::Rect referenceFrame{-figureWidth / 2, -0.15, figureWidth, 20};

// The dog keeps the man's pace: 25 reference points per 1.49 s, so 1.06 / 1.49 × 25 per gait
// cycle. A front paw's print is made as it comes down, a hind paw's as it lifts, which keeps
// shoulders and hips a dog's length apart. The walk lifts the dog 2 points and puts the far
// paws' prints 1.6 points higher still.
constexpr double gaitStride = 1.06 / 1.49 * 25;
constexpr double farGround = 1.6;
const FootCycle farFront{13.5, 0, -0.05, 0.5, gaitStride, 1.9, farGround};
const FootCycle farHind{-12, 0.53, -0.45, 0.5, gaitStride, 1.9, farGround};
const FootCycle nearHind{-13, 0.03, -0.45, 0.5, gaitStride, 1.9, 0};
const FootCycle nearFront{13, 0.5, -0.05, 0.5, gaitStride, 1.9, 0};

const core::Colour fur{0.74, 0.47, 0.23};
const core::Colour saddle{0.52, 0.31, 0.15};
const core::Colour cream{0.95, 0.86, 0.7};
const core::Colour ears{0.4, 0.23, 0.11};
const core::Colour collar{0.8, 0.12, 0.13};
const core::Colour gold{0.98, 0.78, 0.3};
const core::Colour night{0.05, 0.05, 0.1};

void drawLeg(cairo_t* context, core::Point joint, core::Point paw, KneeBend bend, BodySide side) {
    const core::Colour colour = sideColour(fur, side);
    const core::Point ankle{paw.x, paw.y + 0.7};
    // The knee is worked out from the joint and the ankle instead of being posed, so the leg
    // adapts both to the rising body and to the moving paw.
    const core::Point knee = kneePosition(joint, ankle, 5.7, 5.6, bend);
    setColour(context, colour);
    strokeLimb(context, {joint, knee}, 2.7);
    strokeLimb(context, {knee, ankle}, 1.8);
    setColour(context, sideColour(cream, side));
    fillEllipse(context, {paw.x + 0.4, paw.y + 0.55}, 1.15, 0.6);
}

// Every point gets the same lift, so the body moves up and down without changing shape. The
// markings go on after the fur because later fills cover earlier ones.
void drawBody(cairo_t* context, double lift) {
    setColour(context, fur);
    fillSmoothShape(context, {{13.6, 10.6 + lift},
                              {12.8, 14.0 + lift},
                              {7.5, 15.1 + lift},
                              {-2.0, 14.4 + lift},
                              {-9.5, 14.7 + lift},
                              {-12.6, 12.6 + lift},
                              {-11.8, 8.9 + lift},
                              {-7.0, 7.9 + lift},
                              {1.5, 7.5 + lift},
                              {9.0, 7.7 + lift},
                              {12.3, 8.5 + lift}});
    setColour(context, saddle, 0.55);
    fillSmoothShape(context, {{9.5, 14.8 + lift},
                              {0.0, 14.6 + lift},
                              {-9.5, 14.7 + lift},
                              {-4.5, 12.8 + lift},
                              {3.5, 13.0 + lift}});
    setColour(context, cream);
    fillSmoothShape(context, {{13.5, 10.8 + lift},
                              {12.2, 12.6 + lift},
                              {9.5, 9.8 + lift},
                              {5.5, 7.8 + lift},
                              {10.0, 7.8 + lift}});
    // The hind thigh, over the body's outline.
    setColour(context, fur.mixedWith(saddle, 0.25));
    fillEllipse(context, {-8.8, 10.9 + lift}, 3.5, 3.3);
}

void drawHead(cairo_t* context, double lift, double nod) {
    const core::Point head{14.6, 16.3 + lift + nod};
    setColour(context, fur);
    // The lower end of the neck follows only the lift while the upper end follows the head, so a
    // nod tilts the neck and leaves the shoulders alone.
    strokeLimb(context, {{11.2, 13.0 + lift}, {head.x - 0.3, head.y - 0.4}}, 4.4);
    fillEllipse(context, head, 2.6, 2.3);
    fillEllipse(context, {head.x + 2.2, head.y - 0.8}, 1.7, 1.15);
    setColour(context, cream);
    fillEllipse(context, {head.x + 2.4, head.y - 1.25}, 1.3, 0.6);
    setColour(context, night);
    fillEllipse(context, {head.x + 3.6, head.y - 0.55}, 0.55, 0.48);
    fillEllipse(context, {head.x + 0.9, head.y + 0.7}, 0.34, 0.36);
    setColour(context, ears);
    // The ear is turned about its own origin near the top of the head; the saved state is restored
    // so that the collar is not turned with it.
    cairo_save(context);
    cairo_translate(context, head.x - 0.9, head.y + 0.2);
    cairo_rotate(context, -0.35);
    fillEllipse(context, {0, -0.5}, 0.95, 1.9);
    cairo_restore(context);
    setColour(context, collar);
    strokeLimb(context, {{11.5, 15.4 + lift}, {13.4, 12.6 + lift}}, 1.0);
    setColour(context, gold);
    fillEllipse(context, {13.2, 12.3 + lift}, 0.45, 0.45);
}

void drawTail(cairo_t* context, double lift, double wag) {
    setColour(context, fur.mixedWith(saddle, 0.3));
    // The wag grows along the tail: the root ignores it, the middle takes it once and the tip 1.6
    // times, so a wag of 0.7 moves the tip by 1.12. The cream tip below uses the same factor to
    // stay attached.
    strokeLimb(context,
               {{-11.8, 13.7 + lift}, {-14.3, 15.6 + lift + wag}, {-15.8, 17.8 + lift + wag * 1.6}},
               1.5);
    setColour(context, cream);
    fillEllipse(context, {-15.9, 18.2 + lift + wag * 1.6}, 0.6, 0.7);
}

void drawDog(cairo_t* context, double phase) {
    // The body rises over each pair of planted paws, twice a cycle.
    const double lift = 0.35 * std::cos(4 * std::numbers::pi * phase);
    const double nod = 0.3 * std::sin(4 * std::numbers::pi * phase);
    const double wag = 0.7 * std::sin(4 * std::numbers::pi * phase + 1);
    // Shoulder and hip carry the lift, but the paw positions below depend on the phase alone, so
    // planted paws do not bob with the body.
    const core::Point shoulder{10.0, 10.8 + lift};
    const core::Point hip{-8.5, 11.0 + lift};
    // The order of these calls sets the depth: the far legs end up behind the body and the near
    // legs in front of it.
    drawLeg(context, shoulder, footPosition(farFront, phase), KneeBend::forward, BodySide::far);
    drawLeg(context, hip, footPosition(farHind, phase), KneeBend::backward, BodySide::far);
    drawTail(context, lift, wag);
    drawBody(context, lift);
    drawHead(context, lift, nod);
    drawLeg(context, hip, footPosition(nearHind, phase), KneeBend::backward, BodySide::near);
    drawLeg(context, shoulder, footPosition(nearFront, phase), KneeBend::forward, BodySide::near);
}

} // namespace

std::expected<Canvas, core::Error> paintDogAtlas() {
    return paintAtlas(dogAtlasLayout, referenceFrame, drawDog);
}

} // namespace resources
