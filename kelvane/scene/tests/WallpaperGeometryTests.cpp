/*
 * Checks how a wallpaper is chosen for a screen and where the picture and its sun end up on it,
 * along with the dates of the Christmas season. The choice goes from screen size to the entry with
 * the closest ratio and from there to a file in the bundle, which the tests fill with placeholder
 * files in a temporary folder. The geometry tests need no files and compare computed frames with
 * worked numbers. The season tests build moments from local dates, so they depend on the time zone
 * of the process.
 */
#include "kelvane/scene/WallpaperGeometry.h"
#include "platform/core/Files.h"
#include "platform/core/tests/TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(WallpaperEntry, ClosestRatioOnALogScaleWithTiesToTheEarlierEntry) {
    struct Case {
        core::Size screen;
        std::string_view suffix;
    };
    // Ratios are compared by the distance of their logarithms. For example, 2560 by 1080 is about
    // 2.370, which is nearer to 3440 by 1440 at 2.389 than to 21 by 9 at 2.333.
    const Case cases[] = {
        {{1920, 1080}, "16x9"},
        {{1680, 1050}, "16x10"},
        {{1500, 1000}, "16x10"}, // 3:2 lies nearer 1.6 than 4:3
        {{1024, 768}, "4x3"},
        {{2520, 1080}, "21x9-Panorama"},
        {{2560, 1080}, "3440x1440-Panorama"},
        {{3440, 1440}, "3440x1440-Panorama"},
        {{5120, 1440}, "32x9"},
        {{1080, 1920}, "9x16"},
        {{100, 1000}, "9x16"},
        {{0, 1000}, "16x9"}, // every entry is infinitely far: the first stays
    };
    for (const Case& test : cases) {
        const auto entry = kelvaneWallpaperEntry(test.screen);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->suffix, test.suffix) << test.screen.width << "x" << test.screen.height;
    }
    // A height of zero or less gives no entry at all, unlike the zero width above, which still
    // gets one.
    EXPECT_FALSE(kelvaneWallpaperEntry({1920, 0}).has_value());
    EXPECT_FALSE(kelvaneWallpaperEntry({1920, -5}).has_value());
}

// Offers a minimal app bundle holding just its Info.json, to which each test adds the pictures it
// wants to be found.
class WallpaperBundle : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-built
    // bundle.
    void SetUp() override {
        ASSERT_TRUE(core::writeFileAtomically(app / "Contents/Info.json",
                                              R"({"CFBundleIdentifier": "local.kelvane.app"})")
                        .has_value());
    }
    // The content is a single letter and no image, so the lookup has to work from file names
    // alone.
    void addResource(const std::string& file) {
        ASSERT_TRUE(core::writeFileAtomically(app / "Contents/Resources" / file, "x").has_value());
    }
    core::Bundle bundle() const { return core::Bundle::open(app).value(); }

    // Must stay declared before app, whose initializer uses it, since members are initialized in
    // order of declaration.
    core::testing::TemporaryFolder folder;
    std::filesystem::path app = folder / "Kelvane.app";
};

TEST_F(WallpaperBundle, NoFallbackWhenTheBestPictureIsMissing) {
    addResource("Kelvane-Mac-16x9.png");
    addResource("Kelvane-Mac-4x3.jpg");
    EXPECT_EQ(kelvaneWallpaper(bundle(), {1920, 1080}),
              app / "Contents/Resources/Kelvane-Mac-16x9.png");
    // 1680 by 1050 is exactly 1.6 and asks for 16x10. That file was not added, and the 16x9
    // picture does not step in for it.
    EXPECT_EQ(kelvaneWallpaper(bundle(), {1680, 1050}), std::nullopt);
    EXPECT_EQ(kelvaneWallpaper(bundle(), {1920, 0}), std::nullopt);
}

TEST_F(WallpaperBundle, SaverPansTheWidestPanoramaOnLandscapeScreensOnly) {
    addResource("Kelvane-Mac-16x9.png");
    addResource("Kelvane-Mac-9x16.jpg");
    EXPECT_EQ(kelvaneSaverWallpaper(bundle(), {1920, 1080}),
              app / "Contents/Resources/Kelvane-Mac-16x9.png")
        << "without the panorama the ordinary choice";
    addResource("Kelvane-Mac-3440x1440-Panorama.jpg");
    const auto panorama = app / "Contents/Resources/Kelvane-Mac-3440x1440-Panorama.jpg";
    EXPECT_EQ(kelvaneSaverWallpaper(bundle(), {1920, 1080}), panorama);
    // A square screen still counts as landscape; the ordinary choice returns only when the height
    // exceeds the width, as in the next check.
    EXPECT_EQ(kelvaneSaverWallpaper(bundle(), {1000, 1000}), panorama);
    EXPECT_EQ(kelvaneSaverWallpaper(bundle(), {1080, 1920}),
              kelvaneWallpaper(bundle(), {1080, 1920}));
    EXPECT_EQ(kelvaneSaverWallpaper(bundle(), {1080, 1920}),
              app / "Contents/Resources/Kelvane-Mac-9x16.jpg");
}

void expectRectNear(const core::Rect& actual, const core::Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

TEST(ImageFrame, AspectFitCentredOrZero) {
    struct Case {
        core::Size image;
        core::Rect rect;
        core::Rect frame;
    };
    // The smaller of the two scales wins and the rest is split evenly. 1600 by 900 in 1280 by 1024
    // scales by 0.8 to 1280 by 720, leaving (1024 - 720) / 2 = 152 below. In the third row the
    // scale is 0.625, so x is 10 + (1000 - 562.5) / 2 = 228.75.
    const Case cases[] = {
        {{1600, 900}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {{1600, 900}, {0, 0, 1280, 1024}, {0, 152, 1280, 720}}, // letter-boxed
        {{900, 1600}, {10, 20, 1000, 1000}, {228.75, 20, 562.5, 1000}},
        {{0, 900}, {0, 0, 100, 100}, {}},
        {{1600, -1}, {0, 0, 100, 100}, {}},
    };
    for (const Case& test : cases) {
        expectRectNear(kelvaneImageFrame(test.image, test.rect), test.frame);
    }
}

TEST(SaverImageFrame, OverhangsBySixPixelsAndSwaysOnceEveryTwoMinutes) {
    const core::Rect screen(0, 0, 1920, 1080);
    const core::Size image{1920, 1080};
    // Backing scale 2: a 3-point margin, so the height grows by 6 and the width in proportion.
    const double width = 1920 * (1086.0 / 1080);
    const core::Rect centred(960 - width / 2, -3, width, 1086);
    expectRectNear(kelvaneSaverImageFrame(image, screen, 0, 2), centred);
    // The sway follows a sine with a period of 120 seconds: 30 seconds is its peak at +3, 90
    // seconds its trough at -3.
    expectRectNear(kelvaneSaverImageFrame(image, screen, 30, 2), centred.offsetBy(3, 0));
    expectRectNear(kelvaneSaverImageFrame(image, screen, 90, 2), centred.offsetBy(-3, 0));
    expectRectNear(kelvaneSaverImageFrame(image, screen, 120, 2), centred);
    // No backing scale or no picture: the plain frame.
    expectRectNear(kelvaneSaverImageFrame(image, screen, 30, 0), screen);
    expectRectNear(kelvaneSaverImageFrame({0, 0}, screen, 30, 2), {});
}

TEST(SunPosition, FollowsThePictureFrame) {
    struct Case {
        core::Size image;
        core::Size screen;
        core::Point sun;
    };
    const double referenceAspect = 1.7768331562167907;
    // A picture wider than the reference aspect pulls the sun's x towards the middle, a narrower
    // one its y. For 4:3 that gives y = 0.5 + 0.41 * 1.3333 / 1.7768, about 0.808. An empty
    // picture or screen gets the plain reference position.
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}, {0.5 + referenceAspect / (16.0 / 9) * 0.425, 0.91}},
        {{1024, 768}, {1024, 768}, {0.925, 0.5 + 0.41 * (4.0 / 3) / referenceAspect}},
        // Letter-boxed 16:9 on 5:4: the sun stays on the picture, not the screen's corner.
        {{1920, 1080},
         {1280, 1024},
         {0.5 + 0.425 * referenceAspect / (16.0 / 9), 0.5 + 0.41 * 720 / 1024}},
        // Panoramas: the sun sits on their own reference line.
        {{3440, 1440}, {3440, 1440}, {0.7644444444444445 / (43.0 / 18) + 0.5, 0.872}},
        {{2520, 1080}, {2520, 1080}, {0.7644444444444445 / (7.0 / 3) + 0.5, 0.872}},
        {{0, 1080}, {1920, 1080}, {0.925, 0.91}},
        {{1920, 1080}, {0, 0}, {0.925, 0.91}},
    };
    for (const Case& test : cases) {
        const core::Point sun = kelvaneSunPosition(test.image, test.screen);
        EXPECT_NEAR(sun.x, test.sun.x, 1e-9) << test.image.width << " on " << test.screen.width;
        EXPECT_NEAR(sun.y, test.sun.y, 1e-9) << test.image.width << " on " << test.screen.width;
    }
    // A literal value, so this check does not share the formula used in the table above.
    EXPECT_NEAR(kelvaneSunPosition({1920, 1080}, {1920, 1080}).x, 0.9248, 1e-4);
}

TEST(ChristmasSeason, TwentyFourthOfDecemberToFifthOfJanuary) {
    struct Case {
        int month;
        int day;
        bool inSeason;
    };
    // The season spans the turn of the year, so the day counts only together with its month: 24
    // June is out although 24 December is in.
    const Case cases[] = {
        {12, 23, false}, {12, 24, true}, {12, 31, true}, {1, 1, true},
        {1, 5, true},    {1, 6, false},  {6, 24, false}, {11, 30, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(christmasSeason(test.month, test.day), test.inSeason)
            << test.month << "-" << test.day;
    }
}

// Noon local time on a date, as the calendar of the test's time zone sees it.
std::chrono::system_clock::time_point localNoon(int year, int month, int day) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so December 2026 becomes 126 and 11.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    // A negative value lets mktime find out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(ChristmasSeason, UsesTheLocalDateOfTheMoment) {
    EXPECT_TRUE(christmasSeason(localNoon(2026, 12, 24)));
    EXPECT_FALSE(christmasSeason(localNoon(2026, 12, 23)));
    EXPECT_TRUE(christmasSeason(localNoon(2027, 1, 5)));
    EXPECT_FALSE(christmasSeason(localNoon(2027, 1, 6)));
}

TEST(ChristmasSeason, ADateLineZoneDecidesOnItsOwnCalendar) {
    // 23 December 20:00 UTC is already 24 December at UTC+14.
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    // Must precede localNoon, which reads the zone: noon plus eight hours is 20:00 UTC only if
    // local time is UTC here.
    setenv("TZ", "UTC", 1);
    const auto moment = localNoon(2026, 12, 23) + std::chrono::hours(8);
    EXPECT_FALSE(christmasSeason(moment));
    setenv("TZ", "Pacific/Kiritimati", 1);
    EXPECT_TRUE(christmasSeason(moment));
    // An unset TZ differs from an empty one, so it is removed again instead of being set to "".
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Brings the C library's zone state back in line with the restored variable, since later tests
    // share this process.
    tzset();
}

} // namespace
} // namespace kelvane
