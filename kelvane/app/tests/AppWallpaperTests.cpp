/*
 * Checks how the scenes follow the picture on the desktop. A picture counts as the app's own by
 * its file name, and the sun is shaded only if its size can be read as well. The tests change the
 * fake desktop and then let the app notice through a direct refresh, the regular poll, a workspace
 * switch, a day change or a resume. Walkers and the Christmas tree depend on the same picture, and
 * the window is hidden when nothing is left to show.
 */
#include "kelvane/app/tests/AppFixture.h"
#include "kelvane/scene/WallpaperGeometry.h"

namespace kelvane::testing {
namespace {

const std::filesystem::path ownPicture = "/pictures/Kelvane-Mac-16x9.png";
const std::filesystem::path otherPicture = "/pictures/Mountains.png";

class AppWallpaper : public AppTest {
protected:
    AppWallpaper() {
        // Both pictures have the same size, so only the name can tell them apart.
        pictures.sizes[ownPicture] = core::Size{3840, 2160};
        pictures.sizes[otherPicture] = core::Size{3840, 2160};
    }

    // Noon UTC falls on the same calendar day in every time zone within eleven hours of it.
    static std::chrono::system_clock::time_point noon(std::chrono::year_month_day date) {
        return std::chrono::sys_days(date) + std::chrono::hours(12);
    }
};

TEST_F(AppWallpaper, OwnPictureShadesTheSunWhereThePictureHasIt) {
    pictures.pictures["DUMMY1"] = ownPicture;
    launch();
    const KelvaneScene& right = scene(1);
    EXPECT_TRUE(right.shadeSun());
    EXPECT_EQ(right.wallpaperName(), "Kelvane-Mac-16x9.png");
    EXPECT_EQ(right.desktopImageSize(), (core::Size{3840, 2160}));
    EXPECT_EQ(right.desktopURL(), ownPicture);
    EXPECT_EQ(right.sun(), kelvaneSunPosition(core::Size{3840, 2160}, core::Size{1280, 1024}));
    EXPECT_FALSE(scene(0).shadeSun());
}

TEST_F(AppWallpaper, AnyOtherOrUnreadablePictureClearsTheShading) {
    // The name is one of the app's own, but no size is entered for this path, which makes the
    // picture unreadable to the fake.
    const std::filesystem::path unreadableOwn = "/pictures/Kelvane-Mac-4x3.jpg";
    for (const auto& picture : {otherPicture, unreadableOwn}) {
        pictures.pictures["DUMMY0"] = ownPicture;
        App& application = launch();
        pictures.pictures["DUMMY0"] = picture;
        application.refreshWallpapers();
        EXPECT_FALSE(scene(0).shadeSun()) << picture;
        EXPECT_EQ(scene(0).desktopImageSize(), std::nullopt) << picture;
        EXPECT_EQ(scene(0).desktopURL(), picture);
        EXPECT_EQ(scene(0).wallpaperName(), "Kelvane-Mac-16x9.png") << "the name is kept";
        // Each pass needs a fresh launch that starts from the app's own picture. The application
        // reference is invalid from here on.
        app.reset();
    }
}

TEST_F(AppWallpaper, UpdateSunAnswersWhetherThePictureChanged) {
    pictures.pictures["DUMMY0"] = ownPicture;
    App& application = launch();
    Overlay& overlay = const_cast<Overlay&>(application.overlays()[0]);
    // Launch has already read this picture, so nothing is new and the answer is false. A forced
    // refresh answers true regardless. Removing the picture counts as one change, and once that is
    // remembered the answer is false again.
    EXPECT_FALSE(application.updateSun(overlay, leftScreen, SunRefresh::whenPictureChanged));
    EXPECT_TRUE(application.updateSun(overlay, leftScreen, SunRefresh::always));
    pictures.pictures.erase("DUMMY0");
    EXPECT_TRUE(application.updateSun(overlay, leftScreen, SunRefresh::whenPictureChanged));
    EXPECT_FALSE(application.updateSun(overlay, leftScreen, SunRefresh::whenPictureChanged));
}

TEST_F(AppWallpaper, ThePollPicksUpANewPictureWithinFiveSeconds) {
    launch();
    pictures.pictures["DUMMY1"] = ownPicture;
    scheduler.advance(4.9);
    EXPECT_FALSE(scene(1).shadeSun());
    // 4.9 + 0.2 = 5.1 seconds, just past the poll's five.
    scheduler.advance(0.2);
    EXPECT_TRUE(scene(1).shadeSun());
}

TEST_F(AppWallpaper, AWorkspaceSwitchRereadsThePictures) {
    launch();
    pictures.pictures["DUMMY0"] = ownPicture;
    workspace.switchWorkspace();
    EXPECT_TRUE(scene(0).shadeSun());
}

TEST_F(AppWallpaper, AnotherPictureRemovesTheWalkers) {
    ASSERT_TRUE(defaults.set("kelvaneSledEnabled", true));
    walkPart->walks = standingWalk;
    pictures.pictures["DUMMY0"] = ownPicture;
    App& application = launch();
    ASSERT_TRUE(scene(0).walk());

    pictures.pictures["DUMMY0"] = otherPicture;
    application.refreshWallpapers();

    EXPECT_FALSE(scene(0).walk());
    EXPECT_FALSE(windows.windows()[0]->visible);
}

TEST_F(AppWallpaper, TheChristmasTreeKeepsItsWindowOnScreenFromTheDayChange) {
    pictures.pictures["DUMMY0"] = ownPicture;
    now = noon(std::chrono::year(2026) / 12 / 23);
    launch();
    workspace.changeDay();
    EXPECT_FALSE(scene(0).christmas());
    EXPECT_FALSE(windows.windows()[0]->visible);

    now = noon(std::chrono::year(2026) / 12 / 24);
    workspace.changeDay();
    EXPECT_TRUE(scene(0).christmas());
    EXPECT_TRUE(scene(0).showsTree());
    EXPECT_TRUE(windows.windows()[0]->visible);
    EXPECT_TRUE(scene(1).christmas());
    EXPECT_FALSE(windows.windows()[1]->visible) << "no picture of ours, no tree";

    // The season is over by 6 January, and a resume must check the date just as a day change does.
    now = noon(std::chrono::year(2027) / 1 / 6);
    workspace.resume();
    EXPECT_FALSE(scene(0).christmas());
    EXPECT_FALSE(windows.windows()[0]->visible);
}

} // namespace
} // namespace kelvane::testing
