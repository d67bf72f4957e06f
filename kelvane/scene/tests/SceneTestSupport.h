// Small fixtures shared by the scene's tests: a fixed-size picture, a walk that records its
// steps, a random source that always draws the middle of a range, a redisplay recorder and a
// scene ready for a shower.
#pragma once

#include "kelvane/scene/KelvaneScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kelvane::testing {

class SizedPicture final : public ScenePicture {
public:
    explicit SizedPicture(core::Size size) : pictureSize(size) {}
    core::Size size() const override { return pictureSize; }

private:
    core::Size pictureSize;
};

class RecordingWalk final : public SceneWalk {
public:
    struct Step {
        double seconds;
        double aspect;
        double covering;
    };
    void advance(double seconds, double aspect, double covering) override {
        steps.push_back({seconds, aspect, covering});
    }
    bool isMoving() const override { return moving; }

    std::vector<Step> steps;
    bool moving = true;
};

// Every uniform draw is the middle of its range and every coin flip comes up true.
class MiddleRandomSource final : public core::RandomSource {
public:
    std::uint64_t nextBits() override { return std::uint64_t{1} << 63; }
};

struct DisplayRecorder {
    explicit DisplayRecorder(KelvaneScene& scene) {
        scene.setNeedsDisplayHandler(
            [this](const core::Rect& region) { regions.push_back(region); });
    }
    std::vector<core::Rect> regions;
};

// A texture whose every cell is opaque, so any probe inside a cloud counts fully.
std::shared_ptr<const CloudTexture> opaqueCloudTexture();

// Steps of the given length until the condition holds; false when it never did.
template <typename Condition>
bool advanceUntil(KelvaneScene& scene, double seconds, int maximumSteps, Condition condition) {
    for (int step = 0; step < maximumSteps; ++step) {
        if (condition()) {
            return true;
        }
        scene.advance(seconds);
    }
    return condition();
}

// A 1500 x 1000 scene whose random draws all land mid-range.
class SceneSimulation : public ::testing::Test {
protected:
    KelvaneScene scene{core::Rect(0, 0, 1500, 1000), std::make_shared<MiddleRandomSource>()};

    bool anyCloudInView() const {
        return std::ranges::any_of(scene.clouds(), [this](const Cloud& cloud) {
            return scene.cloudFrame(cloud).intersects(scene.bounds());
        });
    }

    // Runs a shower until its first flake falls, then ends it at once so that nothing more
    // is emitted; the flakes in the air keep falling.
    Flake firstFlakeOfEndedShower() {
        scene.start(Precipitation::snow, 1000, ShowerLength::untilDeadline);
        if (!advanceUntil(scene, 0.05, 10000, [this] { return !scene.flakes().empty(); })) {
            ADD_FAILURE() << "no flake fell";
            return {};
        }
        EXPECT_EQ(scene.flakes().size(), 1u);
        scene.start(Precipitation::snow, 0, ShowerLength::untilDeadline);
        return scene.flakes().front();
    }

    // A Dock far wider than the view, so the flake is never over one of its rounded ends.
    static core::Rect dockWithTopAt(double top) { return {-500, top - 50, 2500, 50}; }
};

} // namespace kelvane::testing
