#include "kelvane/resources/tests/LoadedPicture.h"
#include "platform/core/PixelRect.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace resources::testing {
namespace {

constexpr double visible = 0.5; // alpha above which a pixel counts as part of the figure

// Rows counted up from the rectangle's bottom edge to its lowest visible pixel; -1 when empty.
int clearanceBelow(const LoadedPicture& picture, const core::PixelRect& cell) {
    for (int row = cell.height - 1; row >= 0; --row) {
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
            if (picture.pixel(x, cell.y + row).alpha > visible) {
                return cell.height - 1 - row;
            }
        }
    }
    return -1;
}

// Mean absolute alpha difference of two equally sized cells.
double alphaDifference(const LoadedPicture& picture, const core::PixelRect& first,
                       const core::PixelRect& second) {
    double sum = 0;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            sum += std::abs(picture.pixel(first.x + x, first.y + y).alpha -
                            picture.pixel(second.x + x, second.y + y).alpha);
        }
    }
    return sum / (first.width * first.height);
}

struct AtlasCase {
    const char* file;
    int cellWidth;
    int cellHeight;
    int rows;
    int fixedColumns; // 0: as many as fit
    // Pixels from a cell's bottom edge to the lowest foot, over the whole cycle.
    int lowestClearance;
    int highestClearance;
};

// Feet stand at reference height 0 of the rectangle each cell is drawn into: 0.15 of 44
// points above the man's cell bottom, 0.15 of 20 above the dog's, 5.47 of 55.9 above the
// reindeer's. The dog's far paws stand 1.6 of its 20 points higher, and for part of its
// gait they alone are down.
const AtlasCase atlasCases[] = {
    {"Kelvane-Walk-Man.png", 132, 144, 6, 0, 0, 2},
    {"Kelvane-Walk-Dog.png", 132, 72, 6, 0, 0, 7},
    {"Kelvane-Sled-Reindeer.png", 0, 0, 4, 8, 20, 24},
};

class Atlas : public ::testing::TestWithParam<AtlasCase> {};

TEST_P(Atlas, HasItsCellGridAndAFigureStandingOnTheGroundInEveryCell) {
    const AtlasCase& atlas = GetParam();
    const auto picture = LoadedPicture::load(bundleResources() / atlas.file);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture->hasAlpha());
    int columns = atlas.fixedColumns;
    int cellWidth = atlas.cellWidth;
    int cellHeight = atlas.cellHeight;
    if (columns == 0) {
        EXPECT_EQ(picture->height(), atlas.rows * cellHeight);
        EXPECT_EQ(picture->width() % cellWidth, 0);
        columns = std::max(picture->width() / cellWidth, 1);
    } else {
        EXPECT_EQ(picture->width() % columns, 0);
        EXPECT_EQ(picture->height() % atlas.rows, 0);
        cellWidth = picture->width() / columns;
        cellHeight = picture->height() / atlas.rows;
        // The reindeer's cells keep the shape of the rectangle they are drawn into.
        EXPECT_NEAR(static_cast<double>(cellWidth) / cellHeight, 66.6 / 55.9, 0.005);
    }
    const int frames = columns * atlas.rows;
    const auto cell = [&](int frame) {
        return core::PixelRect{frame % columns * cellWidth, frame / columns * cellHeight, cellWidth,
                               cellHeight};
    };
    for (int frame = 0; frame < frames; ++frame) {
        const int clearance = clearanceBelow(*picture, cell(frame));
        EXPECT_GE(clearance, atlas.lowestClearance) << frame;
        EXPECT_LE(clearance, atlas.highestClearance) << frame;
        // Nothing bleeds into a neighbour: the outermost columns stay clear.
        const core::PixelRect box = cell(frame);
        for (int y = box.y; y < box.y + box.height; ++y) {
            EXPECT_LT(picture->pixel(box.x, y).alpha, visible) << frame;
            EXPECT_LT(picture->pixel(box.x + box.width - 1, y).alpha, visible) << frame;
        }
    }
    // It moves, and the cycle loops: the last frame leads back into the first as smoothly
    // as any two neighbours follow each other, far closer than half a cycle apart.
    double largestStep = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const double step = alphaDifference(*picture, cell(frame), cell((frame + 1) % frames));
        EXPECT_GT(step, 0) << frame;
        largestStep = std::max(largestStep, step);
    }
    const double wrap = alphaDifference(*picture, cell(frames - 1), cell(0));
    EXPECT_LE(wrap, largestStep * 1.5);
    EXPECT_LT(wrap, alphaDifference(*picture, cell(0), cell(frames / 4)));
}

INSTANTIATE_TEST_SUITE_P(Sprites, Atlas, ::testing::ValuesIn(atlasCases),
                         [](const auto& parameter) {
                             std::string name = parameter.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

TEST(SledPicture, FillsItsRectangleWithRunnersOnTheGround) {
    const auto sled = LoadedPicture::load(bundleResources() / "Kelvane-Sled.png");
    ASSERT_TRUE(sled);
    ASSERT_TRUE(sled->hasAlpha());
    EXPECT_NEAR(static_cast<double>(sled->width()) / sled->height(), 115.4 / 47.2, 0.005);
    // The runners rest on the sled's reference height, 0.74 of 47.2 points above the bottom.
    const int ground = static_cast<int>(std::lround(0.74 / 47.2 * sled->height()));
    EXPECT_NEAR(clearanceBelow(*sled, {0, 0, sled->width(), sled->height()}), ground, 3);
    EXPECT_EQ(sled->pixel(0, 0).alpha, 0);
    EXPECT_EQ(sled->pixel(sled->width() - 1, 0).alpha, 0);
}

TEST(LicenceText, IsTheProjectsMitLicence) {
    std::ifstream file(bundleResources() / "LICENSE");
    ASSERT_TRUE(file);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_TRUE(text.starts_with("MIT License"));
    EXPECT_NE(text.find("Copyright (c) 2026 The Kelvane developers"), std::string::npos);
    EXPECT_NE(text.find("THE SOFTWARE IS PROVIDED \"AS IS\""), std::string::npos);
}

} // namespace
} // namespace resources::testing
