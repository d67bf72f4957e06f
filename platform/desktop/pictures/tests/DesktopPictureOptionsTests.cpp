// The picture options: their record form, the placement they give, and each desktop's words
// for them.
#include "platform/desktop/pictures/DesktopPictureOptions.h"
#include "platform/desktop/pictures/DesktopPictureStyles.h"
#include "platform/desktop/pictures/XfconfAccess.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// One half has an exact binary form, so the colour survives the trip through JSON text and can be
// compared with plain equality.
const FillColour grey{0.5, 0.5, 0.5, 1};

// An option that is not set leaves no key behind, so default options give an empty object and not
// one full of nulls. The scaling is stored as its number, 0 for proportionallyDown.
TEST(DesktopPictureOptions, RecordsOnlyKnownValuesAndReadsThemBack) {
    const DesktopPictureOptions full{ImageScaling::proportionallyDown, true, grey};
    EXPECT_EQ(optionsRecord(full),
              core::Json::parse(R"({"scaling": 0, "clipping": true, "fill": [0.5, 0.5, 0.5, 1]})"));
    EXPECT_EQ(optionsFromRecord(optionsRecord(full)), full);
    EXPECT_EQ(optionsRecord({}), core::Json::object());
}

// Each record spoils its entries in a different way: a wrong JSON type, a number that names no
// scaling (4, -1, 2.5), a fill with too few or non-numeric parts, or a top level that is no
// object. Reading must neither throw nor convert "3" to 3; it gives unset options.
TEST(DesktopPictureOptions, EntriesOfAnotherTypeAreLeftOut) {
    const char* records[] = {
        R"({"scaling": "3", "clipping": 1, "fill": [1, 1, 1]})",
        R"({"scaling": 4, "clipping": null, "fill": [1, 1, 1, "1"]})",
        R"({"scaling": -1, "fill": {"red": 1}})",
        R"({"scaling": 2.5})",
        R"([3, false])",
        R"("scaled")",
    };
    for (const char* text : records) {
        EXPECT_EQ(optionsFromRecord(core::Json::parse(text)), DesktopPictureOptions{}) << text;
    }
}

// Clipping turns fit into cover and shrinkToFit into shrinkToCover, while a stretched picture
// stays stretched even with clipping on. Options with nothing set count as fit.
TEST(DesktopPictureOptions, ScalingAndClippingComeDownToAFit) {
    struct Case {
        DesktopPictureOptions options;
        PictureFit fit;
    };
    const Case cases[] = {
        {{ImageScaling::proportionallyUpOrDown, false, {}}, PictureFit::fit},
        {{ImageScaling::proportionallyUpOrDown, true, {}}, PictureFit::cover},
        {{ImageScaling::proportionallyDown, false, {}}, PictureFit::shrinkToFit},
        {{ImageScaling::proportionallyDown, true, {}}, PictureFit::shrinkToCover},
        {{ImageScaling::axesIndependently, true, {}}, PictureFit::stretch},
        {{ImageScaling::none, false, {}}, PictureFit::centre},
        {{}, PictureFit::fit},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(pictureFit(item.options), item.fit) << optionsRecord(item.options).dump();
    }
}

TEST(DesktopPictureOptions, PlacesThePictureOnItsMonitor) {
    // The monitor starts at x = 1920, so a placement that forgets the monitor's own offset fails.
    const core::Rect monitor(1920, 0, 1280, 1024);
    struct Case {
        core::Size picture;
        PictureFit fit;
        core::Rect placed;
    };
    // Fit takes the smaller ratio: for 2048x1536 that is 1280/2048 = 0.625, giving 1280x960 with
    // (1024 - 960) / 2 = 32 above. Cover takes the larger: 1600x1024 keeps its size and starts at
    // 1920 - 160 = 1760, overhanging both sides. The shrinking fits never enlarge, so 640x480 is
    // only centred. A picture of zero width has no usable ratio and gets the whole monitor.
    const Case cases[] = {
        {{2048, 1536}, PictureFit::fit, {1920, 32, 1280, 960}},
        {{1600, 1024}, PictureFit::cover, {1760, 0, 1600, 1024}},
        {{2048, 1536}, PictureFit::shrinkToFit, {1920, 32, 1280, 960}},
        {{640, 480}, PictureFit::shrinkToFit, {2240, 272, 640, 480}},
        {{640, 480}, PictureFit::shrinkToCover, {2240, 272, 640, 480}},
        {{640, 480}, PictureFit::stretch, monitor},
        {{640, 480}, PictureFit::centre, {2240, 272, 640, 480}},
        {{0, 480}, PictureFit::fit, monitor},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(placedPicture(item.picture, monitor, item.fit), item.placed)
            << item.picture.width << "x" << item.picture.height << " fit " << int(item.fit);
    }
}

// Two fits can share one style: shrinkToFit is written like fit and shrinkToCover like cover, so
// the rule against enlarging is lost once a desktop holds the setting.
TEST(DesktopPictureStyles, EachFitHasANearestStyleOnEveryDesktop) {
    struct Case {
        PictureFit fit;
        const char* gnome;
        int xfce;
    };
    const Case cases[] = {
        {PictureFit::fit, "scaled", 4},         {PictureFit::cover, "zoom", 5},
        {PictureFit::shrinkToFit, "scaled", 4}, {PictureFit::shrinkToCover, "zoom", 5},
        {PictureFit::stretch, "stretched", 3},  {PictureFit::centre, "centered", 1},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(gnomePictureOption(item.fit), item.gnome);
        EXPECT_EQ(xfceImageStyle(item.fit), item.xfce);
    }
}

TEST(DesktopPictureStyles, ReadsEachDesktopsStyleAsTheNearestOptions) {
    const DesktopPictureOptions fitted{ImageScaling::proportionallyUpOrDown, false, {}};
    const DesktopPictureOptions covering{ImageScaling::proportionallyUpOrDown, true, {}};
    // Clipping stays unset for these two, and a reader that filled in false would fail the
    // comparison, since unset and false differ.
    const DesktopPictureOptions stretched{ImageScaling::axesIndependently, {}, {}};
    const DesktopPictureOptions unscaled{ImageScaling::none, {}, {}};
    struct Case {
        const char* gnome;
        int xfce;
        DesktopPictureOptions options;
    };
    // Styles without an exact counterpart go to a near one: spanned reads as covering and
    // wallpaper as unscaled. The style none and unknown values leave every option unset.
    const Case cases[] = {
        {"scaled", 4, fitted},     {"zoom", 5, covering},
        {"spanned", 6, covering},  {"stretched", 3, stretched},
        {"centered", 1, unscaled}, {"wallpaper", 2, unscaled},
        {"none", 0, {}},           {"sideways", 9, {}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(optionsFromGnome(item.gnome, ""), item.options) << item.gnome;
        EXPECT_EQ(optionsFromXfce(item.xfce, std::nullopt), item.options) << item.xfce;
    }
}

TEST(DesktopPictureStyles, GnomeColoursAreOpaqueHexTriples) {
    EXPECT_EQ(gnomeColour(FillColour{1, 0.5, 0, 0.2}), "#ff8000");
    EXPECT_EQ(gnomeColour(FillColour{-1, 2, 0.2, 1}), "#00ff33");
    EXPECT_EQ(optionsFromGnome("scaled", "#ff8000").fill, (FillColour{1, 128 / 255.0, 0, 1}));
    // Only a hash sign with exactly six hex digits is a colour; anything else leaves the fill
    // unset instead of guessing.
    for (const char* colour : {"", "#ff80", "ff8000", "#ff80zz", "#ff8000ff", "red"}) {
        EXPECT_EQ(optionsFromGnome("scaled", colour).fill, std::nullopt) << colour;
    }
}

// The printed form is a heading, a blank line and then one number per line.
TEST(XfconfAccess, ReadsTheNumbersOfAnArrayValue) {
    EXPECT_EQ(xfconfNumbers("Value is an array with 4 items:\n\n0.2\n0.4\n0.6\n1"),
              (std::vector<double>{0.2, 0.4, 0.6, 1}));
    // One flaw, such as a missing heading or blank line or a word among the numbers, empties the
    // whole result, so a caller never gets half a colour.
    for (const char* printed : {"", "0.2", "Value is an array with 1 items:\n0.2",
                                "Value is an array with 2 items:\n\n0.2\nred"}) {
        EXPECT_TRUE(xfconfNumbers(printed).empty()) << printed;
    }
}

} // namespace
} // namespace desktop
