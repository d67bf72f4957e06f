// "Apply wallpaper" and "Restore wallpaper" on a fake desktop: what is recorded per screen,
// what comes back, and what the status line says.
#include "kelvane/app/WallpaperRecords.h"
#include "kelvane/app/tests/AppFixture.h"
#include "platform/core/FileUrl.h"
#include "platform/core/Files.h"

#include <sys/stat.h>

namespace kelvane::testing {
namespace {

using desktop::DesktopPictureOptions;
using desktop::FillColour;
using desktop::ImageScaling;

const std::filesystem::path mountains = "/pictures/Mountains.png";
const std::filesystem::path lake = "/pictures/Lake at dusk.jpg";
// Recorded as scaling 3, clipping true and four fill components.
const DesktopPictureOptions coverOnGrey{ImageScaling::proportionallyUpOrDown, true,
                                        FillColour{0.5, 0.5, 0.5, 1}};
// Unset clipping and fill are left out of the record, which then holds only scaling 2.
const DesktopPictureOptions centred{ImageScaling::none, std::nullopt, std::nullopt};
// What the app sets with its own wallpaper. It differs from both option sets above, so a test can
// tell restored options from applied ones.
const DesktopPictureOptions kelvaneOptions{ImageScaling::proportionallyUpOrDown, false,
                                           std::nullopt};

// Gives the app a bundle folder on disk with two wallpapers, and two screens that already show
// different pictures with different options. Mixing up the screens, or restoring a picture without
// its options, therefore shows in the results.
class AppWallpaperSetting : public AppTest {
protected:
    AppWallpaperSetting() {
        // The two shapes are 3840 / 2160 = 1.78 and 2048 / 1536 = 1.33. With both present, the
        // left screen is expected to get the first and the right screen the second.
        addWallpaper("Kelvane-Mac-16x9.png", core::Size{3840, 2160});
        addWallpaper("Kelvane-Mac-4x3.jpg", core::Size{2048, 1536});
        EXPECT_TRUE(core::writeFileAtomically(bundleFolder / "Contents/Info.json",
                                              R"({"CFBundleIdentifier": "local.kelvane.app"})"));
        services.bundle = [this] { return core::Bundle::open(bundleFolder); };
        showBefore(leftScreen, mountains, coverOnGrey);
        showBefore(rightScreen, lake, centred);
    }

    // The file holds only a placeholder word, so its dimensions come from the fake's size table.
    // Both entries must use the same path.
    void addWallpaper(const std::string& name, core::Size size) {
        const auto file = bundleFolder / "Contents/Resources" / name;
        EXPECT_TRUE(core::writeFileAtomically(file, "picture"));
        pictures.sizes[file] = size;
    }
    std::filesystem::path wallpaper(const std::string& name) const {
        return bundleFolder / "Contents/Resources" / name;
    }
    // Writes to the fake desktop directly, past the app, so no previous picture is recorded by
    // this.
    void showBefore(const desktop::Screen& screen, const std::filesystem::path& picture,
                    const DesktopPictureOptions& options) {
        pictures.pictures[screen.displayKey] = picture;
        pictures.options[screen.displayKey] = options;
    }
    // An absent key reads as JSON null, which is not equal to the empty object that remains after
    // a complete restore.
    core::Json record(const char* key) const { return defaults.value(key).value_or(nullptr); }

    // Initialised after the base class, which supplies the folder, and before the constructor
    // body, which writes files below this path.
    std::filesystem::path bundleFolder = folder / "Kelvane.app";
};

TEST_F(AppWallpaperSetting, ApplyRecordsEachScreensPictureAndSetsTheWallpaperForItsShape) {
    App& application = launch();
    application.applyWallpaper();

    EXPECT_EQ(pictures.pictures["DUMMY0"], wallpaper("Kelvane-Mac-16x9.png"));
    EXPECT_EQ(pictures.pictures["DUMMY1"], wallpaper("Kelvane-Mac-4x3.jpg"));
    EXPECT_EQ(pictures.options["DUMMY0"], kelvaneOptions);
    // Pictures are recorded as file URLs under the display key, so the spaces in the lake's name
    // become %20.
    EXPECT_EQ(record(previousWallpapersKey),
              (core::Json{{"DUMMY0", "file:///pictures/Mountains.png"},
                          {"DUMMY1", "file:///pictures/Lake%20at%20dusk.jpg"}}));
    EXPECT_EQ(record(previousWallpaperOptionsKey),
              core::Json::parse(R"({"DUMMY0": {"scaling": 3, "clipping": true,
                                               "fill": [0.5, 0.5, 0.5, 1.0]},
                                    "DUMMY1": {"scaling": 2}})"));
    EXPECT_EQ(application.statusLine().text(), "Winter wallpaper applied.");
    EXPECT_TRUE(scene(0).shadeSun()) << "the sun shading starts with the wallpaper";
    EXPECT_TRUE(scene(1).shadeSun());
}

TEST_F(AppWallpaperSetting, ApplyTwiceThenRestoreGivesTheFirstPicturesBack) {
    App& application = launch();
    application.applyWallpaper();
    // By now the screens show the app's own wallpaper. Recording that as the previous picture
    // would lose the user's pictures, so the records of the first apply must survive the second.
    application.applyWallpaper();
    application.restoreWallpaper();

    EXPECT_EQ(pictures.pictures["DUMMY0"], mountains);
    EXPECT_EQ(pictures.options["DUMMY0"], coverOnGrey);
    EXPECT_EQ(pictures.pictures["DUMMY1"], lake);
    EXPECT_EQ(pictures.options["DUMMY1"], centred);
    EXPECT_EQ(application.statusLine().text(), "Previous wallpapers restored: 2.");
    EXPECT_EQ(record(previousWallpapersKey), core::Json::object()) << "restored, so forgotten";
    EXPECT_EQ(record(previousWallpaperOptionsKey), core::Json::object());
    EXPECT_FALSE(scene(0).shadeSun()) << "the sun shading stops with the wallpaper";
}

TEST_F(AppWallpaperSetting, ALegacyKeyedRecordIsRestoredAndReplacedAtTheNextApply) {
    // The screen's full key is longer than the one in the stored record. Only its legacy key,
    // DUMMY0, matches, so the restore has to look there as well.
    desktop::Screen identified =
        desktop::testing::makeScreen("DUMMY0 DEL-41076-1234567", leftScreen.frame);
    identified.legacyKey = "DUMMY0";
    screens.setScreens({identified});
    ASSERT_TRUE(defaults.set(previousWallpapersKey, {{"DUMMY0", "file:///pictures/Old.png"}}));
    ASSERT_TRUE(defaults.set(previousWallpaperOptionsKey, {{"DUMMY0", {{"scaling", 1}}}}));
    pictures.pictures[identified.displayKey] = wallpaper("Kelvane-Mac-16x9.png");
    App& application = launch();

    application.restoreWallpaper();
    EXPECT_EQ(pictures.pictures[identified.displayKey], "/pictures/Old.png");
    // The recorded scaling 1 stands for independent axes, as 2 stands for none and 3 for
    // proportional scaling in the apply test.
    EXPECT_EQ(pictures.options[identified.displayKey].scaling, ImageScaling::axesIndependently);
    EXPECT_EQ(application.statusLine().text(), "Previous wallpapers restored: 1.");

    // The restore has put Old.png on the screen, so the next apply records that picture under the
    // full key. The short key must go, or one screen would have two records.
    ASSERT_TRUE(defaults.set(previousWallpapersKey, {{"DUMMY0", "file:///pictures/Old.png"}}));
    application.applyWallpaper();
    EXPECT_EQ(record(previousWallpapersKey),
              (core::Json{{identified.displayKey, "file:///pictures/Old.png"}}));
}

TEST_F(AppWallpaperSetting, RestoreWithNothingRecordedSaysSoInEitherLanguage) {
    App& application = launch();
    application.restoreWallpaper();
    EXPECT_EQ(application.statusLine().text(), "Could not restore any wallpapers.");
    // Changed without telling the app: the message has to be worded in the language that holds
    // when the restore runs.
    KelvaneLanguage::set(Language::german);
    application.restoreWallpaper();
    EXPECT_EQ(application.statusLine().text(), "Kein Hintergrund konnte wiederhergestellt werden.");
    EXPECT_EQ(pictures.pictures["DUMMY0"], mountains);
}

TEST_F(AppWallpaperSetting, AScreenThatRefusesThePictureIsCountedAndKeepsItsRecord) {
    // The fake turns down pictures for this screen in both directions, so the apply and the later
    // restore each succeed on the left screen only.
    pictures.refusing.insert("DUMMY1");
    App& application = launch();
    application.applyWallpaper();
    EXPECT_EQ(application.statusLine().text(), "Could not set the wallpaper on 1 display(s).");
    // The previous picture is on record even though setting the new one failed.
    EXPECT_EQ(record(previousWallpapersKey)["DUMMY1"], "file:///pictures/Lake%20at%20dusk.jpg");

    application.restoreWallpaper();
    EXPECT_EQ(application.statusLine().text(), "Previous wallpapers restored: 1.");
    // DUMMY0 was restored and is forgotten, while DUMMY1 keeps its picture and its options because
    // its restore failed.
    EXPECT_EQ(record(previousWallpapersKey),
              (core::Json{{"DUMMY1", "file:///pictures/Lake%20at%20dusk.jpg"}}))
        << "kept for a later attempt";
    EXPECT_TRUE(record(previousWallpaperOptionsKey).contains("DUMMY1"));
}

TEST_F(AppWallpaperSetting, AScreenWithoutAFittingWallpaperIsCountedInGerman) {
    // Only the 16:9 file is left. The right screen must not get it as a substitute: it counts as a
    // failure, keeps its picture and gets no record.
    std::filesystem::remove(wallpaper("Kelvane-Mac-4x3.jpg"));
    KelvaneLanguage::set(Language::german);
    App& application = launch();
    application.applyWallpaper();
    EXPECT_EQ(application.statusLine().text(),
              "Hintergrund konnte auf 1 Monitor(en) nicht gesetzt werden.");
    EXPECT_EQ(pictures.pictures["DUMMY1"], lake);
    EXPECT_FALSE(record(previousWallpapersKey).contains("DUMMY1"));
}

TEST_F(AppWallpaperSetting, ADesktopWithOnePictureGetsThePrimaryScreensWallpaperEverywhere) {
    pictures.pictureSharing = desktop::PictureSharing::oneForAllScreens;
    // A desktop with a single picture shows the same one on both screens, so the starting state
    // has to match that.
    showBefore(rightScreen, mountains, coverOnGrey);
    App& application = launch();
    application.applyWallpaper();
    EXPECT_EQ(pictures.pictures["DUMMY0"], wallpaper("Kelvane-Mac-16x9.png"));
    // By its own shape the right screen would get the 4:3 file. With a shared picture the primary
    // screen decides, though the records are still kept per screen.
    EXPECT_EQ(pictures.pictures["DUMMY1"], wallpaper("Kelvane-Mac-16x9.png"));
    EXPECT_EQ(record(previousWallpapersKey),
              (core::Json{{"DUMMY0", "file:///pictures/Mountains.png"},
                          {"DUMMY1", "file:///pictures/Mountains.png"}}));
}

TEST_F(AppWallpaperSetting, RestoreRefusesAPipeAndAPictureOnAnotherComputer) {
    // Opening a pipe for reading normally blocks until a writer appears, so a restore that tried
    // to read it could hang. The .png ending shows that the name alone cannot decide.
    const std::filesystem::path pipe = folder / "planted.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(
        defaults.set(previousWallpapersKey, {{"DUMMY0", core::fileUrl(pipe)},
                                             {"DUMMY1", "file://otherhost/pictures/a.png"}}));
    App& application = launch();
    application.restoreWallpaper();
    EXPECT_EQ(pictures.pictures["DUMMY0"], mountains);
    EXPECT_EQ(pictures.pictures["DUMMY1"], lake);
    EXPECT_EQ(application.statusLine().text(), "Could not restore any wallpapers.");
    EXPECT_TRUE(record(previousWallpapersKey).contains("DUMMY0")) << "the record stays";
    // A local host is this computer.
    ASSERT_TRUE(
        defaults.set(previousWallpapersKey, {{"DUMMY1", "file://localhost/pictures/a.png"}}));
    application.restoreWallpaper();
    EXPECT_EQ(pictures.pictures["DUMMY1"], "/pictures/a.png");
}

TEST_F(AppWallpaperSetting, RecordsOfAnotherShapeReadAsEmpty) {
    // One entry of the wrong type empties the whole map: DUMMY0 holds a number, so the well-formed
    // DUMMY1 is dropped too.
    ASSERT_TRUE(defaults.set(previousWallpapersKey, {{"DUMMY0", 7}, {"DUMMY1", "file:///a.png"}}));
    ASSERT_TRUE(defaults.set(previousWallpaperOptionsKey, {{"DUMMY0", "scaled"}}));
    const WallpaperRecords records = WallpaperRecords::load(defaults);
    EXPECT_TRUE(records.pictures.empty());
    EXPECT_TRUE(records.options.empty());
}

TEST_F(AppWallpaperSetting, WalkersComeWithTheWallpaperAndGoWithTheOldPicture) {
    ASSERT_TRUE(defaults.set("kelvaneWalkEnabled", true));
    walkPart->walks = standingWalk;
    App& application = launch();
    // Walking is enabled, but the screen still shows the user's picture, and walkers appear only
    // on the app's own wallpaper.
    ASSERT_FALSE(scene(0).walk());
    application.applyWallpaper();
    EXPECT_TRUE(scene(0).walk());
    EXPECT_TRUE(windows.windows()[0]->visible);
    application.restoreWallpaper();
    EXPECT_FALSE(scene(0).walk());
}

TEST_F(AppWallpaperSetting, ASecondLaunchCanApplyAndRestore) {
    App& application = launch();
    // Only the wallpaper field is named, so the other options keep their defaults. The running app
    // must act on the request without a new launch.
    application.applicationShouldHandleReopen({.wallpaper = WallpaperRequest::apply});
    EXPECT_EQ(pictures.pictures["DUMMY0"], wallpaper("Kelvane-Mac-16x9.png"));
    application.applicationShouldHandleReopen({.wallpaper = WallpaperRequest::restore});
    EXPECT_EQ(pictures.pictures["DUMMY0"], mountains);
}

TEST_F(AppWallpaperSetting, TheSettingsWindowsButtonsApplyAndRestore) {
    launch();
    core::FormEvent pressed;
    pressed.action = "applyWallpaper";
    // The event goes straight to the owner of the settings, so the action string alone selects
    // what is done.
    settings->owner->settingsEvent(pressed);
    EXPECT_EQ(pictures.pictures["DUMMY1"], wallpaper("Kelvane-Mac-4x3.jpg"));
    pressed.action = "restoreWallpaper";
    settings->owner->settingsEvent(pressed);
    EXPECT_EQ(pictures.pictures["DUMMY1"], lake);
}

} // namespace
} // namespace kelvane::testing
