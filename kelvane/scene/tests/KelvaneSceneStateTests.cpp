#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/WallpaperGeometry.h"
#include "kelvane/scene/tests/SceneTestSupport.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

using testing::DisplayRecorder;
using testing::RecordingWalk;
using testing::SizedPicture;

const core::Rect screen(0, 0, 1920, 1080);

// Each call builds a new scene with the same seed, so no test or table case sees changes made by
// another.
KelvaneScene makeScene() {
    return KelvaneScene(screen, std::make_shared<core::SeededRandomSource>(1));
}

TEST(KelvaneSceneState, StartsIdleWithTheInitialValues) {
    const KelvaneScene scene = makeScene();
    EXPECT_FALSE(scene.isActive());
    EXPECT_FALSE(scene.hasDockSnow());
    EXPECT_FALSE(scene.hasVisibleSnow());
    EXPECT_FALSE(scene.isWalking());
    EXPECT_FALSE(scene.animatesWalk());
    EXPECT_FALSE(scene.showsTree());
    EXPECT_EQ(scene.options(), WeatherOptions{});
    // The comparison above only shows that the scene uses the defaults; this one pins the default
    // numbers themselves.
    EXPECT_EQ(scene.options(), (WeatherOptions{0.7, 0.7, 0.65, 0.25, true}));
    EXPECT_EQ(scene.sun(), (core::Point{0.92, 0.91}));
    EXPECT_EQ(scene.dock(), core::Rect());
    EXPECT_FALSE(scene.imageSize());
    EXPECT_EQ(scene.shade(), 0);
    EXPECT_EQ(scene.elapsed(), 0);
    EXPECT_EQ(scene.deadline(), 0);
    EXPECT_TRUE(scene.flakes().empty());
    EXPECT_TRUE(scene.clouds().empty());
    // Compared with the season function rather than a fixed value, so the test passes on any day
    // of the year.
    EXPECT_EQ(scene.christmas(), christmasSeason());
}

TEST(KelvaneSceneState, ImageSizeComesFromTheBackgroundFirst) {
    KelvaneScene scene = makeScene();
    scene.setDesktopImageSize(core::Size{1600, 900});
    EXPECT_EQ(scene.imageSize(), (core::Size{1600, 900}));
    scene.setBackground(std::make_shared<SizedPicture>(core::Size{860, 360}));
    EXPECT_EQ(scene.imageSize(), (core::Size{860, 360}));
    // Taking the desktop size away must not disturb the answer while a background supplies one.
    scene.setDesktopImageSize(std::nullopt);
    EXPECT_EQ(scene.imageSize(), (core::Size{860, 360}));
}

// The tree needs three things at once: the season, a known desktop image size and one of the
// scene's own wallpaper names. Each failing case breaks just one of them. The "my-" case shows
// that the name has to match from its start, not merely contain the right text.
TEST(KelvaneSceneState, ShowsTreeOnlyOnTheOwnPicturesInTheSeason) {
    struct Case {
        bool christmas;
        std::optional<core::Size> desktopImage;
        std::string wallpaperName;
        bool showsTree;
    };
    const Case cases[] = {
        {true, core::Size{1920, 1080}, "Kelvane-Mac-16x9.png", true},
        {false, core::Size{1920, 1080}, "Kelvane-Mac-16x9.png", false},
        {true, std::nullopt, "Kelvane-Mac-16x9.png", false}, // not our picture on the desktop
        {true, core::Size{1920, 1080}, "beach.jpg", false},
        {true, core::Size{1920, 1080}, "my-Kelvane-Mac-16x9.png", false},
        {true, core::Size{1920, 1080}, "", false},
    };
    for (const Case& test : cases) {
        KelvaneScene scene = makeScene();
        scene.setChristmas(test.christmas);
        scene.setDesktopImageSize(test.desktopImage);
        scene.setWallpaperName(test.wallpaperName);
        EXPECT_EQ(scene.showsTree(), test.showsTree) << test.wallpaperName;
    }
}

TEST(KelvaneSceneState, WalksOnlyWithAPictureAndAnimatesOnlyWhileTheWalkMoves) {
    KelvaneScene scene = makeScene();
    auto walk = std::make_shared<RecordingWalk>();
    scene.setWalk(walk);
    EXPECT_FALSE(scene.isWalking()) << "no picture to walk on";
    scene.setDesktopImageSize(core::Size{1920, 1080});
    EXPECT_TRUE(scene.isWalking());
    EXPECT_TRUE(scene.animatesWalk());
    // The walk is shared with the scene, so changing it here shows that the scene asks the walk
    // each time instead of remembering an earlier answer. A resting walk still counts as walking,
    // since its prints remain to be drawn.
    walk->moving = false;
    EXPECT_TRUE(scene.isWalking());
    EXPECT_FALSE(scene.animatesWalk());
    scene.setWalk(nullptr);
    EXPECT_FALSE(scene.isWalking());
}

// Each case applies one setter to a new scene and counts the regions it asks to repaint. Setters
// with a count of 0 must request nothing themselves, not even a partial region. The christmas case
// flips the current value, so it is a real change in any season, and the "same dock" case sets the
// empty rectangle the scene starts with.
TEST(KelvaneSceneState, SettersThatRepaintTheWholeView) {
    struct Case {
        const char* name;
        std::function<void(KelvaneScene&)> change;
        int wholeRepaints;
    };
    const Case cases[] = {
        {"christmas", [](KelvaneScene& scene) { scene.setChristmas(!scene.christmas()); }, 1},
        {"walk", [](KelvaneScene& scene) { scene.setWalk(std::make_shared<RecordingWalk>()); }, 1},
        {"new dock",
         [](KelvaneScene& scene) {
             scene.setDock({10, 0, 500, 60});
         },
         1},
        {"same dock", [](KelvaneScene& scene) { scene.setDock({}); }, 0},
        {"bounds",
         [](KelvaneScene& scene) {
             scene.setBounds({0, 0, 800, 600});
         },
         1},
        {"options",
         [](KelvaneScene& scene) {
             scene.setOptions({0.1, 0.2, 0.3, 0.4, false});
         },
         0},
        {"wallpaper", [](KelvaneScene& scene) { scene.setWallpaperName("Kelvane-Mac-4x3.jpg"); },
         0},
        {"sun",
         [](KelvaneScene& scene) {
             scene.setSun({0.5, 0.5});
         },
         0},
        {"shade sun", [](KelvaneScene& scene) { scene.setShadeSun(true); }, 0},
        {"clock", [](KelvaneScene& scene) { scene.setShowsClock(true); }, 0},
        {"desktop size",
         [](KelvaneScene& scene) {
             scene.setDesktopImageSize(core::Size{1, 1});
         },
         0},
        {"background",
         [](KelvaneScene& scene) {
             scene.setBackground(std::make_shared<SizedPicture>(core::Size{2, 1}));
         },
         0},
    };
    for (const Case& test : cases) {
        KelvaneScene scene = makeScene();
        // Attached before the change and after construction, so only the tested setter is
        // recorded.
        DisplayRecorder recorder(scene);
        test.change(scene);
        EXPECT_EQ(recorder.regions.size(), static_cast<std::size_t>(test.wholeRepaints))
            << test.name;
        for (const core::Rect& region : recorder.regions) {
            // The bounds are read after the change, so the "bounds" case expects the new 800 × 600
            // area, not the old screen.
            EXPECT_EQ(region, scene.bounds()) << test.name;
        }
    }
    // A table case makes only one change, so repeating a Dock that is not empty is checked
    // separately, with recording begun between the two calls.
    KelvaneScene scene = makeScene();
    scene.setDock({10, 0, 500, 60});
    DisplayRecorder recorder(scene);
    scene.setDock({10, 0, 500, 60});
    EXPECT_TRUE(recorder.regions.empty()) << "an unchanged Dock is not repainted";
}

} // namespace
} // namespace kelvane
