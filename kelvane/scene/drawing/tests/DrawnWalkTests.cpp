#include "kelvane/scene/drawing/DrawnWalk.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

using testing::makeTestSurface;
using testing::paintedPixels;
using testing::pixelAt;

constexpr int pictureWidth = 640;
constexpr int pictureHeight = 360;
constexpr double aspect = static_cast<double>(pictureWidth) / pictureHeight;
const core::Rect pictureFrame(0, 0, pictureWidth, pictureHeight);

// Draws the walk into a surface of the given size that shows the bottom-left corner of the
// picture, in the scene's y-up space as the renderer does.
SurfaceHandle drawn(const DrawnWalk& walk, const core::Rect& picture = pictureFrame,
                    int width = pictureWidth, int height = pictureHeight) {
    SurfaceHandle surface = makeTestSurface(width, height);
    ContextHandle context(cairo_create(surface.get()));
    useSceneCoordinates(context.get(), core::Rect(0, 0, width, height));
    walk.draw(context.get(), picture, WalkGround::ready);
    return surface;
}

// A walk that has crossed the picture and waits, with only its prints to draw.
DrawnWalk crossedWalk() {
    DrawnWalk walk(nullptr);
    while (!walk.away()) {
        walk.advance(1.0 / 60, aspect, 0);
    }
    return walk;
}

TEST(DrawnWalk, PrintsFadeAsSnowFillsThem) {
    DrawnWalk walk = crossedWalk();
    // Ten times the picture, so that a print is many pixels across; the surface shows the
    // left end of the ground.
    const core::Rect large(0, 0, pictureWidth * 10, pictureHeight * 10);
    const SurfaceHandle fresh = drawn(walk, large, 800, 400);
    walk.advance(0.5, aspect, 1.0); // every print half covered
    const SurfaceHandle half = drawn(walk, large, 800, 400);
    // A pixel inside one print alone, away from the boots' lit rims, has the print's alpha
    // 0.48 when fresh and half of it at half cover. (A few pixels where overlapping prints
    // happen to add up to the same alpha do not halve.)
    const int single = static_cast<int>(std::lround(0.48 * 255));
    int compared = 0;
    int halved = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (pixelAt(fresh.get(), x, y).alpha == single) {
                ++compared;
                halved += std::abs(pixelAt(half.get(), x, y).alpha - single / 2.0) <= 1 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(halved, compared * 0.98) << halved << " of " << compared;
    // Prints lie on the ground line in the lowest fifth of the picture.
    EXPECT_EQ(paintedPixels(drawn(walk).get(), 0, 0, pictureWidth, pictureHeight * 4 / 5), 0);

    walk.advance(0.5, aspect, 1.0); // covered: gone, and the next walkers set out
    for (const Track& track : walk.tracks()) {
        EXPECT_EQ(track.cover, 0);
    }
}

// A one-column man's atlas whose six cells are filled with their row number in the red
// channel, the top half of each cell green and the bottom half blue.
std::shared_ptr<const WalkSprites> numberedManAtlas() {
    SurfaceHandle atlas = makeTestSurface(132, 6 * 144);
    ContextHandle context(cairo_create(atlas.get()));
    for (int row = 0; row < 6; ++row) {
        cairo_set_source_rgb(context.get(), row * 40 / 255.0, 1, 0);
        cairo_rectangle(context.get(), 0, row * 144, 132, 72);
        cairo_fill(context.get());
        cairo_set_source_rgb(context.get(), row * 40 / 255.0, 0, 1);
        cairo_rectangle(context.get(), 0, row * 144 + 72, 132, 72);
        cairo_fill(context.get());
    }
    context.reset();
    auto sprites = std::make_shared<WalkSprites>();
    sprites->man = std::make_shared<const CairoPicture>(std::move(atlas));
    return sprites;
}

TEST(DrawnWalk, TheManIsDrawnUprightFromTheCellOfHisStridePhase) {
    DrawnWalk walk(numberedManAtlas());
    const double secondsPerFrame = KelvaneWalk::personPeriod / 6;
    walk.advance(20 * KelvaneWalk::personPeriod, aspect, 0); // well inside the picture
    for (int frame = 0; frame < 9; ++frame) {
        walk.advance(frame == 0 ? 0 : secondsPerFrame, aspect, 0);
        const SurfaceHandle surface = drawn(walk);
        const double unit = pictureHeight * 0.65 / 360;
        const double feetX = walk.x() * pictureWidth;
        const double feetY = KelvaneWalk::ground(walk.x(), aspect) * pictureHeight;
        // y down in the surface: the head's half (green) above the legs' half (blue).
        const auto sample = [&](double pointsUp) {
            return pixelAt(surface.get(), static_cast<int>(feetX),
                           static_cast<int>(pictureHeight - feetY - pointsUp * unit));
        };
        const int row = frame % 6;
        const testing::Pixel head = sample(33);
        const testing::Pixel legs = sample(11);
        EXPECT_EQ(head.green, 255) << frame;
        EXPECT_EQ(legs.blue, 255) << frame;
        EXPECT_NEAR(head.red, row * 40, 2) << frame;
    }
}

TEST(DrawnWalk, NothingIsDrawnIntoAnEmptyPicture) {
    DrawnWalk walk = crossedWalk();
    SurfaceHandle surface = makeTestSurface(64, 64);
    ContextHandle context(cairo_create(surface.get()));
    walk.draw(context.get(), core::Rect(0, 0, 64, 0), WalkGround::ready);
    walk.draw(context.get(), core::Rect(0, 0, NAN, 64), WalkGround::ready);
    walk.draw(nullptr, core::Rect(0, 0, 64, 64), WalkGround::ready);
    EXPECT_EQ(paintedPixels(surface.get()), 0);
}

} // namespace
} // namespace kelvane
