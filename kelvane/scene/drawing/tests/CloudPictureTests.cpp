/*
 * Follows a cloud picture from its PNG file to the painted scene: decoding, the texture's tables,
 * the texture shared by the process, and the clouds in a rendered frame. Each test works in a
 * temporary folder of its own. The picture is opaque in pixel rows 24 to 71 of 96, and the
 * expected table values and coverage derive from that band.
 */
#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/scene/drawing/headless/ShowerScene.h"
#include "kelvane/scene/drawing/tests/CloudPictureFile.h"
#include "kelvane/scene/drawing/tests/SurfaceTesting.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

using testing::paintedPixels;
using testing::pixelAt;

TEST(CloudPictureTests, APictureBecomesATextureWithItsTablesAndItsImage) {
    core::testing::TemporaryFolder folder;
    auto texture = loadCloudTexture(testing::writeCloudPicture(folder));
    ASSERT_TRUE(texture) << texture.error().message;
    // Grid row 35 samples pixel row 95 × 35 / 47 = 70, the band's lowest; counted from the
    // bottom that is 1 − 35/47 of the height.
    EXPECT_NEAR((*texture)->underside(50), 1 - 35.0 / 47, 1e-9);
    // By the same sampling, grid row 20 reads pixel row 40 inside the band, row 40 reads pixel row
    // 80 below it, and row 5 reads pixel row 10 above it.
    EXPECT_DOUBLE_EQ((*texture)->alpha(50, 20), 1);
    EXPECT_DOUBLE_EQ((*texture)->alpha(50, 40), 0);
    EXPECT_DOUBLE_EQ((*texture)->alpha(50, 5), 0);
    const CairoPicture* picture = CairoPicture::from((*texture)->picture().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), (core::Size{192, 96}));
}

TEST(CloudPictureTests, DecodedPixelsArePremultiplied) {
    core::testing::TemporaryFolder folder;
    auto decoded = decodePicture(testing::writeCloudPicture(folder));
    ASSERT_TRUE(decoded);
    const testing::Pixel corner = pixelAt(decoded->surface.get(), 0, 0);
    // The corner is pure red at half alpha: 0.5 × 255 is about 128, and premultiplying brings red
    // down to the same value. Left as it was, red would be 255.
    EXPECT_NEAR(corner.alpha, 128, 1);
    EXPECT_NEAR(corner.red, 128, 1);
    EXPECT_EQ(corner.green, 0);
    EXPECT_NEAR(decoded->alpha[0], 128, 1);
}

TEST(CloudPictureTests, MissingAndDamagedPicturesAreErrorsNotCrashes) {
    core::testing::TemporaryFolder folder;
    EXPECT_FALSE(loadCloudTexture(folder / "absent.png"));
    // Begins with a valid PNG signature, so a check of the first bytes alone would not catch it;
    // decoding has to fail.
    ASSERT_TRUE(core::writeFileAtomically(folder / "damaged.png", "\x89PNG\r\n\x1a\nnot really"));
    EXPECT_FALSE(loadCloudTexture(folder / "damaged.png"));
    ASSERT_TRUE(core::writeFileAtomically(folder / "empty.png", ""));
    EXPECT_FALSE(loadCloudTexture(folder / "empty.png"));
}

// The first call comes while the picture is absent, and its null result must stay even after the
// file appears. The test relies on no texture having been shared earlier in the same process.
TEST(CloudPictureTests, ABundleWithoutThePictureGivesNoTextureForGood) {
    core::testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "Empty.app/Contents/Resources");
    ASSERT_TRUE(core::writeFileAtomically(folder / "Empty.app/Contents/Info.json",
                                          R"({"CFBundleIdentifier": "local.test"})"));
    auto bundle = core::Bundle::open(folder / "Empty.app");
    ASSERT_TRUE(bundle) << bundle.error().message;
    EXPECT_EQ(sharedCloudTexture(*bundle), nullptr);
    testing::writeCloudPicture(folder);
    std::filesystem::copy(folder / "snow-cloud-bank.png",
                          folder / "Empty.app/Contents/Resources/snow-cloud-bank.png");
    EXPECT_EQ(sharedCloudTexture(*bundle), nullptr); // loaded at most once per process
}

// Painted pixels in the opaque band of the scene's largest cloud, within the view.
int cloudCoverage(const KelvaneScene& scene, cairo_surface_t* surface) {
    const core::Rect frame = scene.cloudFrame(scene.clouds()[2]);
    // The opaque half spans a quarter to three quarters of the frame's height. Two units are left
    // off at each edge, where scaling may blend it: a frame 100 high from y = 0 gives 27 to 73.
    const core::Rect band = core::Rect(frame.minX(), frame.minY() + frame.height() / 4 + 2,
                                       frame.width(), frame.height() / 2 - 4)
                                .intersection(scene.bounds());
    const int height = static_cast<int>(scene.bounds().height());
    // Scene y runs up and surface rows run down: a band with its top at y = 300 in a view 360 high
    // starts in row 60. Rounding the left edge up and taking one column less keeps partly covered
    // columns out of the count.
    return paintedPixels(surface, static_cast<int>(std::ceil(band.minX())),
                         height - static_cast<int>(std::floor(band.maxY())),
                         static_cast<int>(band.width()) - 1, static_cast<int>(band.height()));
}

TEST(CloudPictureTests, CloudsAreDrawnOnlyWithTheirPicture) {
    core::testing::TemporaryFolder folder;
    const auto texture = testing::loadTestCloudTexture(folder);
    ASSERT_TRUE(texture);
    for (const bool withPicture : {true, false}) {
        SCOPED_TRACE(withPicture);
        auto scene = makeShowerScene({.viewSize = {640, 360}, .flakeCount = 200},
                                     withPicture ? texture : nullptr);
        // cloudCoverage and the lines below use the third cloud, so fewer than three must stop the
        // test here.
        ASSERT_EQ(scene->clouds().size(), 3u);
        ASSERT_GE(scene->flakes().size(), 200u);
        SurfaceHandle surface = testing::makeTestSurface(640, 360);
        ContextHandle context(cairo_create(surface.get()));
        SceneRenderer renderer;
        renderer.draw(context.get(), *scene, DrawContext{});
        const core::Rect frame = scene->cloudFrame(scene->clouds()[2]);
        const double visibleArea =
            (frame.intersection(scene->bounds()).width() - 1) * (frame.height() / 2 - 4);
        if (withPicture) {
            EXPECT_GT(cloudCoverage(*scene, surface.get()), visibleArea * 0.9);
        } else {
            // Without the picture just the flakes crossing the band are left, which cover far less
            // than a cloud would.
            EXPECT_LT(cloudCoverage(*scene, surface.get()), visibleArea * 0.5);
        }
        // Snow must appear in both passes, so a renderer that draws nothing cannot satisfy the
        // pass without the picture.
        EXPECT_GT(paintedPixels(surface.get(), 0, 0, 640, 360), 200);
    }
}

} // namespace
} // namespace kelvane
