#include "kelvane/scene/drawing/DrawnWalk.h"

#include "kelvane/scene/drawing/Colour.h"
#include "kelvane/scene/drawing/PixelMapping.h"
#include "kelvane/scene/drawing/TrackDrawing.h"

#include <cmath>

namespace kelvane {
namespace {

constexpr core::Colour shadowColour{0.14, 0.27, 0.42, 1};
constexpr int atlasCellWidth = 132;
constexpr int atlasRows = 6;
constexpr int reindeerColumns = 8;
constexpr int reindeerRows = 4;
// Where the sled picture and the reindeer frame lie, reference points around the sled's
// reference point on the ground.
const core::Rect sledFrame{-39.4, -0.74, 115.4, 47.2};
const core::Rect deerFrame{40.1, -5.47, 66.6, 55.9};
// The walkers are drawn while the man is in this range of x.
constexpr double walkersFirstX = -0.1;
constexpr double walkersLastX = 1.08;
constexpr double dogLift = 2; // reference points above the ground

// One of the two animation atlases and how its cells are drawn around the feet.
struct SpriteShape {
    int cellHeight;      // pixels
    double width;        // reference points
    double height;       // reference points
    double shadowLength; // reference points
    double period;       // seconds per cycle
};
constexpr SpriteShape manShape{144, 38.196642685851316, 44, 22, KelvaneWalk::personPeriod};
constexpr SpriteShape dogShape{72, 38.10526315789474, 20, 37, KelvaneWalk::dogPeriod};

double fractionalPart(double value) {
    return value - std::floor(value);
}

void fillOval(cairo_t* context, const core::Rect& oval, double alpha) {
    addOval(context, oval);
    setSourceColour(context,
                    core::Colour{shadowColour.red, shadowColour.green, shadowColour.blue, alpha});
    cairo_fill(context);
}

// The pixel rectangle source (top-left origin, y down) of image, upright in rect of the
// context's y-up space.
void drawCell(cairo_t* context, cairo_surface_t* image, const core::Rect& source,
              const core::Rect& rect) {
    cairo_save(context);
    cairo_rectangle(context, rect.minX(), rect.minY(), rect.width(), rect.height());
    cairo_clip(context);
    cairo_translate(context, rect.minX(), rect.maxY());
    cairo_scale(context, rect.width() / source.width(), -rect.height() / source.height());
    cairo_set_source_surface(context, image, -source.minX(), -source.minY());
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
    cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    cairo_paint(context);
    cairo_restore(context);
}

// The shadow's rings under the man or the dog, in reference points around the feet.
core::Rect shadowRing(const SpriteShape& shape, int ring) {
    const double h = shape.shadowLength;
    return {-h / 2 - 2 - ring, -1.15 - 0.35 * ring, h + 2 * ring, 2.3 + 0.8 * ring};
}
constexpr int shadowRings = 4;

core::Rect cellFrame(const SpriteShape& shape) {
    return {-shape.width / 2, -0.15, shape.width, shape.height};
}

int atlasColumns(const CairoPicture& atlas) {
    return std::max(static_cast<int>(atlas.size().width) / atlasCellWidth, 1);
}

// The atlas frame of the man or the dog at walk time; 0 without an atlas.
int spriteFrame(const CairoPicture* atlas, const SpriteShape& shape, double time) {
    if (!atlas) {
        return 0;
    }
    const int frames = atlasRows * atlasColumns(*atlas);
    return static_cast<int>(std::lround(fractionalPart(time / shape.period) * frames)) % frames;
}

// The man or the dog in an atlas frame, in reference points around the feet.
void paintSprite(cairo_t* context, const CairoPicture* atlas, const SpriteShape& shape, int frame) {
    for (int ring = 0; ring < shadowRings; ++ring) {
        fillOval(context, shadowRing(shape, ring), 0.06);
    }
    if (!atlas) {
        return;
    }
    const int columns = atlasColumns(*atlas);
    const core::Rect source(frame % columns * atlasCellWidth, frame / columns * shape.cellHeight,
                            atlasCellWidth, shape.cellHeight);
    drawCell(context, atlas->surface(), source, cellFrame(shape));
}

// The man or the dog at walk time, its feet at the origin of the context's space.
void drawSprite(cairo_t* context, FigureImages& images, Figure figure, const CairoPicture* atlas,
                const SpriteShape& shape, double time) {
    const int frame = spriteFrame(atlas, shape, time);
    images.draw(context, figure, frame,
                cellFrame(shape).unionWith(shadowRing(shape, shadowRings - 1)),
                [&](cairo_t* target) { paintSprite(target, atlas, shape, frame); });
}

// The sled's and the reindeer's shadows, widest last, in reference points around the sled's
// reference point.
core::Rect sledShadow(int ring) {
    return {-39.4 - ring, -1.4 - 0.35 * ring, 88.0 + 2 * ring, 2.8 + 0.8 * ring};
}
core::Rect deerShadow(int ring) {
    return {44.1 - ring, -1.2 - 0.35 * ring, 46.0 + 2 * ring, 2.4 + 0.8 * ring};
}

// The sled and the reindeer in a frame of its gait on their shadows, in reference points around
// the sled's reference point.
void paintSled(cairo_t* context, const CairoPicture* sled, const CairoPicture* reindeer,
               int frame) {
    for (int ring = 0; ring < shadowRings; ++ring) {
        fillOval(context, sledShadow(ring), 0.06);
        fillOval(context, deerShadow(ring), 0.05);
    }
    if (sled) {
        const core::Size size = sled->size();
        drawCell(context, sled->surface(), {0, 0, size.width, size.height}, sledFrame);
    }
    if (reindeer) {
        const core::Size size = reindeer->size();
        const double cellWidth = size.width / reindeerColumns;
        const double cellHeight = size.height / reindeerRows;
        drawCell(context, reindeer->surface(),
                 {cellWidth * (frame % reindeerColumns), cellHeight * (frame / reindeerColumns),
                  cellWidth, cellHeight},
                 deerFrame);
    }
}

} // namespace

DrawnWalk::DrawnWalk(std::shared_ptr<const WalkSprites> sprites) : pictures(std::move(sprites)) {}

// On stale ground the prints' image replaces the clip's pixels when it covers them; anything
// else is cleared first.
void DrawnWalk::draw(cairo_t* context, const core::Rect& picture, WalkGround ground) const {
    if (!context) {
        return;
    }
    const bool drawable = picture.height() > 0 && picture.width() > 0;
    if (ground == WalkGround::stale && !(drawable && printLayer.covers(context, picture))) {
        clearClip(context);
        ground = WalkGround::ready;
    }
    if (!drawable) {
        return;
    }
    cairo_save(context);
    cairo_rectangle(context, picture.minX(), picture.minY(), picture.width(), picture.height());
    cairo_clip(context);
    const double unit = picture.height() * referenceHeight();
    printLayer.draw(context, tracks(), picture, unit, ground);
    if (traveller() != imagedTraveller) {
        figureImages.clear(); // some 4 MB for the sled on a 1080-pixel screen
        imagedTraveller = traveller();
    }
    if (!away() && !starting()) {
        if (traveller() == Traveller::sled) {
            drawSled(context, picture, unit);
        } else {
            drawWalkers(context, picture, unit);
        }
    }
    cairo_restore(context);
}

void DrawnWalk::drawSled(cairo_t* context, const core::Rect& picture, double unit) const {
    const double aspect = picture.width() / picture.height();
    const CairoPicture* sled = pictures ? pictures->sled.get() : nullptr;
    const CairoPicture* reindeer = pictures ? pictures->reindeer.get() : nullptr;
    constexpr int frames = reindeerColumns * reindeerRows;
    const int frame =
        reindeer ? static_cast<int>(fractionalPart(time() / sledPeriod) * frames) % frames : 0;
    const core::Rect box = sledFrame.unionWith(deerFrame)
                               .unionWith(sledShadow(shadowRings - 1))
                               .unionWith(deerShadow(shadowRings - 1));
    cairo_save(context);
    cairo_translate(context, picture.minX() + x() * picture.width(),
                    picture.minY() + ground(x(), aspect) * picture.height());
    cairo_rotate(context, sledSlope(aspect));
    cairo_scale(context, unit, unit);
    figureImages.draw(context, Figure::sled, frame, box,
                      [&](cairo_t* target) { paintSled(target, sled, reindeer, frame); });
    cairo_restore(context);
}

void DrawnWalk::drawWalkers(cairo_t* context, const core::Rect& picture, double unit) const {
    if (x() < walkersFirstX || x() > walkersLastX) {
        return;
    }
    const double aspect = picture.width() / picture.height();
    const CairoPicture* man = pictures ? pictures->man.get() : nullptr;
    const CairoPicture* dog = pictures ? pictures->dog.get() : nullptr;
    cairo_save(context);
    cairo_translate(context, picture.minX() + x() * picture.width(),
                    picture.minY() + ground(x(), aspect) * picture.height());
    cairo_scale(context, unit, unit);
    drawSprite(context, figureImages, Figure::man, man, manShape, time());
    cairo_restore(context);

    const double dogX = x() + dogLead;
    cairo_save(context);
    cairo_translate(context, picture.minX() + dogX * picture.width(),
                    picture.minY() + ground(dogX, aspect) * picture.height() + dogLift * unit);
    cairo_scale(context, unit, unit);
    drawSprite(context, figureImages, Figure::dog, dog, dogShape, time());
    cairo_restore(context);
}

} // namespace kelvane
