/*
 * Runs a whole scene from a fixed seed and reduces its results to one 64-bit hash, so that runs
 * can be compared exactly. runScene() sets up clouds, shade, options and a Dock, starts a snow
 * shower, advances 3600 steps of 1/60 s (one minute) and feeds the results to StateHash. The hash
 * depends on the order of its inputs, so reordering the add() calls changes the pinned value even
 * when the simulation is unchanged.
 */
#include "kelvane/scene/KelvaneScene.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace kelvane {
namespace {

// FNV-1a over the exact bit patterns, so that any change in any value changes the hash.
class StateHash {
public:
    void add(double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8) {
            hash = (hash ^ ((bits >> shift) & 0xff)) * 0x100000001b3;
        }
    }
    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

// A cloud bank that thins out towards its edges and its top.
std::shared_ptr<const CloudTexture> softTexture() {
    constexpr int width = 120;
    constexpr int height = 40;
    static std::vector<std::uint8_t> bytes(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha is 6 per pixel from the nearer side plus 3 per row from the top, capped at
            // 255: x 10, y 20 gives 60 + 60 = 120.
            const int edge = std::min(x, width - 1 - x);
            bytes[y * width + x] = static_cast<std::uint8_t>(std::min(255, edge * 6 + y * 3));
        }
    }
    return std::make_shared<const CloudTexture>(
        CloudTexture::make({width, height, width, bytes}, nullptr).value());
}

std::uint64_t runScene(std::uint64_t seed) {
    // A new random source for each run makes equal seeds start from the same point of the
    // sequence.
    KelvaneScene scene(core::Rect(0, 0, 1920, 1080),
                       std::make_shared<core::SeededRandomSource>(seed));
    scene.setCloudTexture(softTexture());
    scene.setShadeSun(true);
    scene.setOptions({0.8, 0.9, 0.9, 0.4, false});
    scene.setDock({660, 0, 600, 70});
    scene.start(Precipitation::snow, 40, ShowerLength::untilDeadline);
    StateHash hash;
    for (int step = 0; step < 3600; ++step) {
        scene.advance(1.0 / 60);
        // Added at every step, since a passing difference in shade might leave no trace in the
        // final state.
        hash.add(scene.shade());
    }
    for (const Flake& flake : scene.flakes()) {
        for (const double value : {flake.x, flake.y, flake.size, flake.speed, flake.phase}) {
            hash.add(value);
        }
        hash.add(flake.crystal ? 1 : 0);
    }
    for (const Cloud& cloud : scene.clouds()) {
        for (const double value : {cloud.leadingEdge, cloud.size, cloud.altitude, cloud.speed,
                                   cloud.opacity, cloud.snowShare, cloud.emission}) {
            hash.add(value);
        }
    }
    // Samples every half column, over a range wider than the Dock's 660 to 1260.
    for (double x = 600; x <= 1300; x += 3.5) {
        hash.add(scene.dockSnow().depth(x));
    }
    hash.add(static_cast<double>(scene.flakes().size()));
    hash.add(scene.wind());
    hash.add(scene.cloudTravel());
    return hash.value();
}

TEST(KelvaneSceneDeterminism, AFixedSeedGivesTheSameWeather) {
    const std::uint64_t first = runScene(2026);
    EXPECT_EQ(first, runScene(2026));
    // Shows that the seed really reaches the simulation; without this, a scene that ignored it
    // would pass the line above.
    EXPECT_NE(first, runScene(2027));
    // Pinned: a change here means the simulation itself changed.
    EXPECT_EQ(first, 0x7963f655f73e4416u) << std::hex << first;
}

} // namespace
} // namespace kelvane
