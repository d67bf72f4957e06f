/*
 * Builds saver scenes from the pictures of the assembled bundle and checks what each makes of its
 * size, its settings and absent pictures. Construction alone must leave a scene snowing, since no
 * test starts the weather itself. Each test makes its own scene, so nothing carries over between
 * them.
 */
#include "kelvane/saver/SaverScene.h"
#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// A fixed seed makes every run draw the same flakes, so a failure can be repeated.
std::shared_ptr<core::RandomSource> seeded() {
    return std::make_shared<core::SeededRandomSource>(7);
}

// The saver bundle this build assembled, pictures included.
SaverPictures builtPictures() {
    auto bundle = core::Bundle::open(KELVANE_TEST_SAVER_BUNDLE_DIR);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one; a failed open yields empty pictures.
    EXPECT_TRUE(bundle) << bundle.error().message;
    return bundle ? SaverPictures::of(*bundle) : SaverPictures{};
}

TEST(SaverScene, SnowsEndlesslyOnTheSwayingPanoramaWithTheSunShaded) {
    SaverScene saver(builtPictures(), {1920, 1080}, seeded(), {});
    const KelvaneScene& scene = saver.scene();
    EXPECT_TRUE(scene.movesSaverBackground());
    EXPECT_TRUE(scene.shadeSun());
    EXPECT_TRUE(scene.snowfall());
    EXPECT_TRUE(scene.continuous());
    EXPECT_EQ(scene.wallpaperName(), "Kelvane-Mac-3440x1440-Panorama.jpg");
    ASSERT_TRUE(scene.background());
    EXPECT_NE(scene.cloudTexture(), nullptr);
}

TEST(SaverScene, AResizeToPortraitTakesThePortraitPicture) {
    SaverScene saver(builtPictures(), {1920, 1080}, seeded(), {});
    saver.resize({1080, 1920});
    EXPECT_EQ(saver.scene().bounds(), core::Rect(0, 0, 1080, 1920));
    EXPECT_EQ(saver.scene().wallpaperName(), "Kelvane-Mac-9x16.jpg");
    ASSERT_TRUE(saver.scene().background());
    const core::Size picture = saver.scene().background()->size();
    // 0.5625 is 9 / 16, the same as 1080 / 1920, so the picture matches the new view's shape.
    EXPECT_DOUBLE_EQ(picture.width / picture.height, 0.5625);
}

TEST(SaverScene, AppliesTheTravellersClockAndLanguageOfEachAnnouncement) {
    SaverScene saver(builtPictures(), {860, 360}, seeded(), {});
    EXPECT_FALSE(saver.scene().walk());
    EXPECT_FALSE(saver.scene().showsClock());

    saver.apply({.walk = false, .sled = true, .clock = true, .language = Language::german});
    ASSERT_TRUE(saver.scene().walk());
    EXPECT_TRUE(saver.scene().isWalking());
    EXPECT_TRUE(saver.scene().showsClock());
    EXPECT_EQ(saver.clockLanguage(), ClockLanguage::german);

    // Only the language is named, so walk and clock fall back to their defaults: an announcement
    // replaces the earlier one as a whole.
    saver.apply({.language = Language::english});
    EXPECT_FALSE(saver.scene().walk());
    EXPECT_FALSE(saver.scene().showsClock());
    EXPECT_EQ(saver.clockLanguage(), ClockLanguage::english);
}

TEST(SaverScene, WithoutPicturesItStillSnows) {
    SaverScene saver({}, {800, 600}, seeded(), {.walk = true});
    EXPECT_TRUE(saver.scene().snowfall());
    EXPECT_EQ(saver.scene().wallpaperName(), "");
    EXPECT_FALSE(saver.scene().background());
    // The clouds drift in from the left before they shed snow.
    for (int step = 0; step < 60 * 20 && saver.scene().flakes().empty(); ++step) {
        saver.scene().advance(1.0 / 60);
    }
    EXPECT_FALSE(saver.scene().flakes().empty());
}

} // namespace
} // namespace kelvane
