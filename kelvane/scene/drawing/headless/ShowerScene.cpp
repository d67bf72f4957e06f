/*
 * Sets up a scene with its texture, weather and Dock, then starts endless snow and steps it until
 * enough flakes are falling.
 */
#include "kelvane/scene/drawing/headless/ShowerScene.h"

#include "platform/core/RandomSource.h"

namespace kelvane {

core::Rect showerSceneDock(core::Size viewSize) {
    // In a view 1920 wide the Dock is 768 wide and starts at x = 576, which centres it.
    const double width = viewSize.width * 0.4;
    return {(viewSize.width - width) / 2, 4, width, 64};
}

std::unique_ptr<KelvaneScene> makeShowerScene(const ShowerSceneRecipe& recipe,
                                              std::shared_ptr<const CloudTexture> texture) {
    auto scene =
        std::make_unique<KelvaneScene>(core::Rect({0, 0}, recipe.viewSize),
                                       std::make_shared<core::SeededRandomSource>(recipe.seed));
    scene->setChristmas(false);
    scene->setCloudTexture(std::move(texture));
    WeatherOptions options;
    options.intensity = 1;
    scene->setOptions(options);
    if (recipe.withDock) {
        scene->setDock(showerSceneDock(recipe.viewSize));
    }
    scene->start(Precipitation::snow, 0, ShowerLength::continuous);
    constexpr double longestSimulationSeconds = 600;
    // At 1/60 s a step the time limit is about 36000 steps. stepSeconds must be positive, or
    // neither condition could end the loop.
    while (scene->flakes().size() < recipe.flakeCount &&
           scene->elapsed() < longestSimulationSeconds) {
        scene->advance(recipe.stepSeconds);
    }
    return scene;
}

} // namespace kelvane
