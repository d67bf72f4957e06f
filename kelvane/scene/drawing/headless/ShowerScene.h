// A scene in the middle of a heavy shower, built by running the real simulation from a
// fixed seed: what the headless driver and the benchmarks step and draw.
#pragma once

#include "kelvane/scene/CloudTexture.h"
#include "kelvane/scene/KelvaneScene.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvane {

struct ShowerSceneRecipe {
    core::Size viewSize{1920, 1080};
    std::size_t flakeCount = 3000; // simulate until at least this many flakes are falling
    std::uint64_t seed = 1;
    double stepSeconds = 1.0 / 60;
    // A Dock along the bottom centre that collects snow, or none.
    bool withDock = true;
};

// The shower runs without end (three clouds). Gives up after ten simulated minutes, so a
// scene too small to hold the flakes still comes back.
std::unique_ptr<KelvaneScene> makeShowerScene(const ShowerSceneRecipe& recipe,
                                              std::shared_ptr<const CloudTexture> texture);

// The Dock rectangle such a scene uses, in its view coordinates.
core::Rect showerSceneDock(core::Size viewSize);

} // namespace kelvane
