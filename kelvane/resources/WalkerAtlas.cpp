/*
 * Draws a walking man for any phase of the gait and hands that drawing function to paintAtlas,
 * which produces the sheet. drawWalker first finds both feet, then derives the body's rise, the
 * scarf's sway and the arm swing from the phase and the feet, so the limbs stay in step. Parts are
 * painted from the far side to the near side, and later parts hide the joints of earlier ones. The
 * figure faces right, with y growing upwards from the ground.
 */
#include "kelvane/resources/WalkerAtlas.h"

#include "kelvane/resources/AtlasPainter.h"
#include "kelvane/resources/Gait.h"
#include "kelvane/resources/Painting.h"

#include <cmath>
#include <numbers>

namespace resources {
namespace {

// The rectangle the walk draws a cell into, in reference points around the feet.
constexpr double figureWidth = 38.196642685851316;
const core::Rect referenceFrame{-figureWidth / 2, -0.15, figureWidth, 44};

// The walk travels 25 reference points per cycle and leaves each boot print as that boot
// lifts off (the first at phase 0, the second half a cycle later), so each stance ends there.
const FootCycle nearFoot{-7.668265387689847, 0, -0.6, 0.6, 25, 2.8, 0};
const FootCycle farFoot{-7.378896882494003, 0.5, -0.6, 0.6, 25, 2.8, 0.3};

// The leg segments add up to 20.4. With the hip at 20.7 and the ankle of a foot on the ground at
// 1.4, the gap straight down is 19.3, leaving 1.1 for the knee to bend. Raising the hip without
// lengthening these uses up that slack.
constexpr double thighLength = 10.2;
constexpr double shinLength = 10.2;
constexpr double ankleHeight = 1.4;

const core::Colour coat{0.13, 0.21, 0.36};
const core::Colour trousers{0.18, 0.18, 0.22};
const core::Colour boots{0.26, 0.16, 0.1};
const core::Colour skin{0.93, 0.75, 0.62};
const core::Colour knit{0.76, 0.13, 0.15};
const core::Colour wool{0.96, 0.96, 0.93};
const core::Colour mittens{0.6, 0.1, 0.12};
const core::Colour night{0.04, 0.06, 0.14};

void drawLeg(cairo_t* context, core::Point hip, core::Point foot, const core::Colour& cloth,
             const core::Colour& leather) {
    // The foot point is at sole level; the ankle lies behind and above it. A foot at (3, 0) puts
    // the ankle at (2.5, 1.4), the heel at x = 0.8 and the toe at 6.4.
    const core::Point ankle{foot.x - 0.5, foot.y + ankleHeight};
    const core::Point knee = kneePosition(hip, ankle, thighLength, shinLength, KneeBend::forward);
    setColour(context, cloth);
    strokeLimb(context, {hip, knee}, 3.7);
    strokeLimb(context, {knee, ankle}, 3.0);
    setColour(context, leather);
    // Painted after the shin and reaching 2.9 above the sole, so the boot covers the shin's end at
    // the ankle. The points are only shifted, never turned, so the boot stays level even when
    // lifted.
    fillSmoothShape(context, {{ankle.x - 1.7, foot.y},
                              {ankle.x + 2.2, foot.y - 0.05},
                              {ankle.x + 3.9, foot.y + 0.8},
                              {ankle.x + 2.6, foot.y + 2.0},
                              {ankle.x + 0.8, foot.y + 2.9},
                              {ankle.x - 1.6, foot.y + 2.9}});
    setColour(context, leather.scaled(0.55));
    strokeLimb(context, {{ankle.x - 1.5, foot.y + 0.2}, {ankle.x + 2.6, foot.y + 0.2}}, 0.5);
}

// swing: -1 arm fully back … 1 fully forward.
void drawArm(cairo_t* context, core::Point shoulder, double swing, const core::Colour& sleeve,
             const core::Colour& mitten) {
    // Angles are in radians from straight down, positive forwards. The forearm is always at least
    // 0.3 ahead of the upper arm, so the elbow bends only forwards: swing 1 gives 0.45 and 1.0,
    // swing -1 gives -0.45 and -0.15.
    const double upper = 0.45 * swing;
    const double lower = upper + 0.3 + 0.25 * std::max(swing, 0.0);
    const core::Point elbow{shoulder.x + 7.2 * std::sin(upper), shoulder.y - 7.2 * std::cos(upper)};
    const core::Point wrist{elbow.x + 6.4 * std::sin(lower), elbow.y - 6.4 * std::cos(lower)};
    setColour(context, sleeve);
    strokeLimb(context, {shoulder, elbow, wrist}, 2.7);
    setColour(context, mitten);
    fillEllipse(context, {wrist.x + 0.3 * std::sin(lower), wrist.y - 0.5}, 1.25, 1.35);
}

void drawTorso(cairo_t* context, double lift, double sway) {
    setColour(context, knit.mixedWith(night, 0.2));
    // The loose scarf end hangs behind the back. Its top point takes no sway, so it stays at the
    // neck while the lower points move, and the coat painted next covers its inner edge.
    strokeLimb(context,
               {{-1.3, 33.2 + lift}, {-3.2 + sway, 30.5 + lift}, {-4.3 + sway, 27.4 + lift}}, 1.5);
    setColour(context, coat);
    fillSmoothShape(context, {{-1.9, 33.6 + lift},
                              {-3.5, 30.8 + lift},
                              {-3.8, 24.5 + lift},
                              {-4.5, 16.4 + lift},
                              {0.2, 15.7 + lift},
                              {4.8, 16.3 + lift},
                              {4.3, 22.5 + lift},
                              {4.0, 28.4 + lift},
                              {3.0, 32.8 + lift},
                              {0.6, 34.1 + lift}});
    setColour(context, coat.mixedWith(wool, 0.25));
    strokeLimb(context, {{4.1, 27.8 + lift}, {4.3, 22.6 + lift}, {4.7, 16.8 + lift}}, 0.35);
    setColour(context, coat.mixedWith(night, 0.5));
    strokeLimb(context, {{-4.0, 20.6 + lift}, {4.3, 20.8 + lift}}, 0.9);
}

void drawHead(cairo_t* context, double lift) {
    const core::Point centre{1.9, 36.6 + lift};
    setColour(context, skin);
    strokeLimb(context, {{1.0, 33.4 + lift}, {1.5, 35.0 + lift}}, 2.2);
    fillEllipse(context, centre, 3.1, 3.2);
    fillEllipse(context, {centre.x + 3.1, centre.y - 0.3}, 0.75, 0.65);
    setColour(context, skin.mixedWith(knit, 0.35));
    fillEllipse(context, {centre.x + 1.5, centre.y - 1.0}, 0.75, 0.55);
    setColour(context, night);
    fillEllipse(context, {centre.x + 1.8, centre.y + 0.3}, 0.32, 0.36);
    // A knitted hat pulled over the ears, with a turned-up band and a bobble.
    setColour(context, knit);
    // The ellipse is centred on the clip's lower edge, so just its upper half is drawn, as the
    // crown of the hat. A cairo clip can only shrink, so without the restore the band and
    // everything painted later would be cut off too.
    cairo_save(context);
    cairo_rectangle(context, -10, centre.y + 1.1, 20, 10);
    cairo_clip(context);
    fillEllipse(context, {centre.x - 0.3, centre.y + 1.1}, 3.4, 3.9);
    cairo_restore(context);
    setColour(context, knit.mixedWith(night, 0.25));
    // Lies over the straight cut at centre.y + 1.1 and hides it.
    strokeLimb(context, {{centre.x - 3.4, centre.y + 1.3}, {centre.x + 3.0, centre.y + 1.5}}, 1.4);
    setColour(context, wool);
    // The bobble is the figure's highest point: at the largest lift it reaches 36.6 + 0.45 + 5.3 +
    // 1.15 = 43.5, just under the frame's top at 43.85. A taller hat or a larger lift would be cut
    // off.
    fillEllipse(context, {centre.x - 0.9, centre.y + 5.3}, 1.2, 1.15);
}

void drawScarf(cairo_t* context, double lift) {
    setColour(context, knit.mixedWith(wool, 0.08));
    // Drawn after torso and head because it covers the place where the neck meets the collar.
    strokeLimb(context, {{-1.7, 33.1 + lift}, {3.0, 33.0 + lift}}, 2.1);
    setColour(context, wool);
    strokeLimb(context, {{0.4, 32.2 + lift}, {0.6, 34.0 + lift}}, 0.45);
}

void drawWalker(cairo_t* context, double phase) {
    const core::Point near = footPosition(nearFoot, phase);
    const core::Point far = footPosition(farFoot, phase);
    // The hips ride highest over each planted foot, twice a cycle.
    const double lift = 0.45 * std::cos(4 * std::numbers::pi * (phase - 0.2));
    // Runs at two swings per cycle like the lift, and moves only the loose scarf end.
    const double sway = 0.6 * std::sin(4 * std::numbers::pi * phase);
    // Hip and shoulder share the same lift as torso and head, so the limbs stay attached as the
    // body rises and falls.
    const core::Point hip{0.2, 20.7 + lift};
    const core::Point shoulder{0.5, 32.0 + lift};
    // Arms swing against the legs on their side.
    const double swing = std::clamp((far.x - near.x) / 15, -1.0, 1.0);
    // swing belongs to the near arm, and the far arm gets its opposite. With the far foot 12 ahead
    // of the near one, swing is 0.8: the near arm goes forward and the far arm back.
    drawArm(context, shoulder, -swing, sideColour(coat, BodySide::far),
            sideColour(mittens, BodySide::far));
    drawLeg(context, hip, far, sideColour(trousers, BodySide::far),
            sideColour(boots, BodySide::far));
    drawLeg(context, hip, near, trousers, boots);
    // The coat reaches down to about 15.7, well below the hip at 20.7, so it has to follow both
    // legs to hide where they join.
    drawTorso(context, lift, sway);
    drawHead(context, lift);
    drawScarf(context, lift);
    drawArm(context, shoulder, swing, coat, mittens);
}

} // namespace

std::expected<Canvas, core::Error> paintWalkerAtlas() {
    return paintAtlas(walkerAtlasLayout, referenceFrame, drawWalker);
}

} // namespace resources
