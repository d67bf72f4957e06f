/*
 * Loads each picture of the wallpaper table and compares its pixels with the places the scene code
 * computes for it: the sun, the tree's top and garlands, and the walk's ground line. The geometry
 * measures y upwards from the bottom while picture rows count down from the top, so the tests that
 * compare the two flip y first. A redrawn picture or a changed formula fails here once they no
 * longer agree.
 */
#include "kelvane/resources/tests/LoadedPicture.h"
#include "kelvane/scene/TreeAnchor.h"
#include "kelvane/scene/WalkGround.h"
#include "kelvane/scene/WallpaperGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace resources::testing {
namespace {

std::filesystem::path fileOf(const kelvane::WallpaperEntry& entry) {
    return bundleResources() /
           (kelvane::wallpaperResourceName(entry) + "." + std::string(entry.extension));
}

// Green must lead red but may trail blue by a little, so bluish needles count: red 0.1, green 0.2,
// blue 0.22 passes. The luminance limit keeps bright greenish pixels out.
bool isNeedleGreen(const core::Colour& colour) {
    return colour.green > colour.red + 0.03 && colour.green > colour.blue - 0.05 &&
           colour.luminance() < 0.5;
}

// Bluish white: lighter and bluer than the lavender mountains behind the tree.
bool isSnow(const core::Colour& colour) {
    return colour.luminance() > 0.8 && colour.blue > 0.9 && colour.green > colour.red - 0.02;
}

// Luminance averaged over a few columns, to see shapes rather than single sparkles.
double smoothedLuminance(const LoadedPicture& picture, int x, int y) {
    double sum = 0;
    // Reads from x - 2 to x + 2, so callers keep x at least two columns inside the picture.
    for (int dx = -2; dx <= 2; ++dx) {
        sum += picture.pixel(x + dx, y).luminance();
    }
    return sum / 5;
}

} // namespace
} // namespace resources::testing

namespace kelvane {
// Names the picture in test output instead of dumping its bytes.
void PrintTo(const WallpaperEntry& entry, std::ostream* stream) {
    *stream << wallpaperResourceName(entry);
}
} // namespace kelvane

namespace resources::testing {
namespace {

class Wallpaper : public ::testing::TestWithParam<kelvane::WallpaperEntry> {
protected:
    void SetUp() override {
        loaded = LoadedPicture::load(fileOf(GetParam()));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the accessors below may
        // dereference the optional unchecked.
        ASSERT_TRUE(loaded) << fileOf(GetParam());
    }
    const LoadedPicture& picture() const { return *loaded; }
    double width() const { return loaded->width(); }
    double height() const { return loaded->height(); }

private:
    std::optional<LoadedPicture> loaded;
};

TEST_P(Wallpaper, HasTheRatioOfItsEntryAtAModernScreenSize) {
    // One pixel of width changes the ratio by 1 / height, so a width rounded to whole pixels still
    // passes.
    EXPECT_NEAR(width() / height(), GetParam().ratio, 1 / height());
    EXPECT_GE(std::min(width(), height()), 2160);
    for (int y = 0; y < picture().height(); y += 97) {
        for (int x = 0; x < picture().width(); x += 89) {
            // Fatal, so a transparent picture reports one pixel and not thousands.
            ASSERT_EQ(picture().pixel(x, y).alpha, 1);
        }
    }
}

TEST_P(Wallpaper, ShowsItsSunWhereTheShadingLooksForIt) {
    const core::Point fraction =
        kelvane::kelvaneSunPosition({width(), height()}, {width(), height()});
    const double sunX = fraction.x * width();
    const double sunY = (1 - fraction.y) * height();
    // The sun's disc is the brightest thing near there, and its centre is the shading's point.
    const double window = 0.1 * height();
    // The mean position of the bright pixels gives the disc's centre, which an even glow around it
    // does not shift.
    double sumX = 0;
    double sumY = 0;
    int count = 0;
    for (int y = static_cast<int>(sunY - window); y < sunY + window; ++y) {
        for (int x = static_cast<int>(sunX - window); x < sunX + window; ++x) {
            if (picture().pixel(x, y).luminance() > 0.975) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    // The area of a disc whose radius is 2% of the height: at 2160 rows that is 43.2 pixels, or
    // about 5863 pixels of area. Asking for more than this also keeps the divisions below from
    // dividing by zero.
    const double discArea = std::numbers::pi * std::pow(0.02 * height(), 2);
    ASSERT_GT(count, discArea);
    EXPECT_NEAR(sumX / count, sunX, height() * 0.002);
    EXPECT_NEAR(sumY / count, sunY, height() * 0.002);
    // Away from it the sky is far darker.
    EXPECT_LT(picture().pixel(static_cast<int>(sunX - window), static_cast<int>(sunY)).luminance(),
              0.9);
}

TEST_P(Wallpaper, HasItsTreeTopAtTheLightsAnchorAndTheGarlandsOnItsBranches) {
    const std::string name = kelvane::wallpaperResourceName(GetParam());
    const kelvane::TreeAnchor anchor =
        kelvane::kelvaneTreeAnchor(core::Rect(0, 0, width(), height()), name);
    const double unit = anchor.lightScale;
    const int x = static_cast<int>(std::lround(anchor.top.x));
    const double topY = height() - anchor.top.y;
    int firstNeedle = -1;
    // Walks down the anchor's column from 10 units above the expected top to 10 below; the first
    // needle-green row counts as the tree's top.
    for (int y = static_cast<int>(topY - 10 * unit); y < topY + 10 * unit; ++y) {
        if (isNeedleGreen(picture().pixel(x, y))) {
            firstNeedle = y;
            break;
        }
    }
    // The tolerance grows with the tree, but never drops below two pixels, which leaves room for
    // rounding in small scales.
    EXPECT_NEAR(firstNeedle, topY, std::max(2.0, 0.8 * unit));
    // Every bulb of the five garland rows hangs on needles or snow of the tree.
    int onTree = 0;
    int bulbs = 0;
    for (int row = 1; row <= 5; ++row) {
        const int count = row + 3;
        for (int index = 0; index < count; ++index) {
            // Runs from 0 at the row's left end to 1 at its right; count is at least 4, so the
            // divisor is never zero.
            const double t = static_cast<double>(index) / (count - 1);
            const double treeX = 5 * row * (2 * t - 1);
            // In tree units, with the top at 0 and negative values below it. The sine lets the row
            // sag between its ends: row 1 starts at -15, hangs at about -17.8 for t = 1/3 and ends
            // at -13.
            const double treeY = -15 * row + 4 * std::sin(-std::numbers::pi * t) + 2 * t;
            const core::Colour colour =
                picture().pixel(static_cast<int>(anchor.top.x + unit * treeX),
                                static_cast<int>(topY - unit * treeY));
            onTree += isNeedleGreen(colour) || isSnow(colour) ? 1 : 0;
            ++bulbs;
        }
    }
    // The rows hold 4 to 8 bulbs, 30 in all, so at least 28 must hit and two may fall in a gap.
    EXPECT_GE(onTree, bulbs - 2);
}

TEST_P(Wallpaper, LaysSnowAlongTheWalksGroundLine) {
    const double aspect = width() / height();
    // Starts and ends one fortieth inside the picture, which leaves room for the columns that the
    // smoothing reads on either side.
    for (int step = 1; step < 40; ++step) {
        const double fraction = step / 40.0;
        const int x = static_cast<int>(fraction * width());
        const double groundY = (1 - kelvane::kelvaneGround(fraction, aspect)) * height();
        // Snow under the feet and all the way down.
        for (double y = groundY - 0.004 * height(); y < height(); y += height() * 0.01) {
            EXPECT_GT(smoothedLuminance(picture(), x, static_cast<int>(y)), 0.72)
                << "x " << fraction << " y " << y / height();
        }
        // Looking up from the feet, the first clear brightening is the snow's upper edge,
        // and it is close above them.
        int edge = -1;
        for (int y = static_cast<int>(groundY); y > groundY - 0.04 * height(); --y) {
            // Rows grow downwards, so this is positive where the picture is brighter two rows
            // below y than two rows above it, as at the top of the snow.
            const double rise =
                smoothedLuminance(picture(), x, y + 2) - smoothedLuminance(picture(), x, y - 2);
            if (rise > 0.08) {
                edge = y;
                break;
            }
        }
        // The scan reaches 4% of the height above the feet, but only an edge within 2% passes: 43
        // of 86 rows at a height of 2160. With no edge found, -1 fails as well, unless the ground
        // lies at the very top.
        EXPECT_GE(edge, groundY - 0.02 * height()) << "x " << fraction;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Wallpaper, ::testing::ValuesIn(kelvane::wallpaperTable),
                         [](const auto& parameter) {
                             std::string name(parameter.param.suffix);
                             // GoogleTest allows no hyphens in parameter names. The names must
                             // also be unique, so two suffixes may not differ in their hyphens
                             // alone.
                             std::erase(name, '-');
                             return "Ratio" + name;
                         });

} // namespace
} // namespace resources::testing
