// Time per frame of the weather scene: one simulation step, one whole frame, and the parts of
// a frame (the clear, the clouds, the flakes) so that it shows where the time goes, and a
// frame of the walk alone.

#include "kelvane/scene/drawing/CloudLayer.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "kelvane/scene/drawing/DrawnWalk.h"
#include "kelvane/scene/drawing/FlakeLayer.h"
#include "kelvane/scene/drawing/KelvaneTextCache.h"
#include "kelvane/scene/drawing/PicturePainting.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/scene/drawing/headless/ShowerScene.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kelvane;

constexpr int frameWidth = 1920;
constexpr int frameHeight = 1080;

std::string resourcesFolder() {
    const char* bundle = std::getenv("KELVANE_BUNDLE_DIR");
    return bundle ? std::string(bundle) + "/Contents/Resources" : KELVANE_BUILD_RESOURCES;
}

std::shared_ptr<const CloudTexture> cloudTexture() {
    static const auto texture =
        loadCloudTexture(resourcesFolder() + "/" + cloudPictureName + ".png");
    return texture ? *texture : nullptr;
}

// The same scene for every benchmark: built once, the simulation run until 3 000 flakes fall.
const KelvaneScene& showerScene() {
    static const std::unique_ptr<KelvaneScene> scene = makeShowerScene({}, cloudTexture());
    return *scene;
}

struct FrameSurface {
    SurfaceHandle surface = makeImageSurface(CAIRO_FORMAT_ARGB32, frameWidth, frameHeight);
    ContextHandle context{cairo_create(surface.get())};
};

void describeScene(benchmark::State& state, const KelvaneScene& scene) {
    state.counters["flakes"] = static_cast<double>(scene.flakes().size());
    state.counters["clouds"] = static_cast<double>(scene.clouds().size());
    if (!scene.cloudTexture()) {
        state.SetLabel("without the clouds' picture");
    }
}

// Ten simulated seconds from the 3 000-flake state: run longer, the shower would thin out
// whenever its largest cloud wraps round.
void advanceShower(benchmark::State& state) {
    auto scene = makeShowerScene({}, cloudTexture());
    for (auto iteration : state) {
        scene->advance(1.0 / 60);
    }
    describeScene(state, *scene);
}
BENCHMARK(advanceShower)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(3);

void drawShower(benchmark::State& state) {
    const KelvaneScene& scene = showerScene();
    FrameSurface frame;
    SceneRenderer renderer;
    DrawContext drawContext;
    drawContext.backingScale = 1;
    for (auto iteration : state) {
        renderer.draw(frame.context.get(), scene, drawContext);
        cairo_surface_flush(frame.surface.get());
    }
    describeScene(state, scene);
}
BENCHMARK(drawShower)->Unit(benchmark::kMicrosecond);

void clearFrame(benchmark::State& state) {
    FrameSurface frame;
    for (auto iteration : state) {
        // Cairo skips clearing a surface it knows to be clear; a drawn frame is not.
        cairo_surface_mark_dirty(frame.surface.get());
        cairo_set_operator(frame.context.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(frame.context.get(), 0, 0, 0, 0);
        cairo_paint(frame.context.get());
        cairo_surface_flush(frame.surface.get());
    }
}
BENCHMARK(clearFrame)->Unit(benchmark::kMicrosecond);

void drawShowerClouds(benchmark::State& state) {
    const KelvaneScene& scene = showerScene();
    FrameSurface frame;
    useSceneCoordinates(frame.context.get(), scene.bounds());
    ResizedPictures pictures;
    for (auto iteration : state) {
        pictures.beginFrame();
        drawClouds(frame.context.get(), scene, pictures);
        pictures.endFrame();
        cairo_surface_flush(frame.surface.get());
    }
    describeScene(state, scene);
}
BENCHMARK(drawShowerClouds)->Unit(benchmark::kMicrosecond);

void drawShowerFlakes(benchmark::State& state) {
    const KelvaneScene& scene = showerScene();
    FrameSurface frame;
    useSceneCoordinates(frame.context.get(), scene.bounds());
    FlakeSprites sprites;
    for (auto iteration : state) {
        drawFlakes(frame.context.get(), scene.flakes(), scene.elapsed(), sprites);
        cairo_surface_flush(frame.surface.get());
    }
    describeScene(state, scene);
    state.counters["sprites"] = static_cast<double>(sprites.count());
}
BENCHMARK(drawShowerFlakes)->Unit(benchmark::kMicrosecond);

void drawMonospacedClock(benchmark::State& state) {
    FrameSurface frame;
    useSceneCoordinates(frame.context.get(), {0, 0, frameWidth, frameHeight});
    KelvaneTextCache cache;
    const KelvaneTextCache::Style style(96, KelvaneTextCache::Weight::semibold,
                                        KelvaneTextCache::Design::monospacedDigits,
                                        core::Colour{0.78, 0.93, 1, 1}, 12, 0.75, 2, 1);
    cache.drawMonospaced(frame.context.get(), "12:34", {800, 500}, style);
    for (auto iteration : state) {
        cache.drawMonospaced(frame.context.get(), "12:34", {800, 500}, style);
        cairo_surface_flush(frame.surface.get());
    }
    state.counters["entries"] = static_cast<double>(cache.count());
}
BENCHMARK(drawMonospacedClock)->Unit(benchmark::kMicrosecond);

// A 16:9 desktop showing one of the application's pictures, the walkers half way across
// with the prints of their crossing behind them, and nothing else moving.
std::unique_ptr<KelvaneScene> walkScene() {
    auto scene = std::make_unique<KelvaneScene>(core::Rect(0, 0, frameWidth, frameHeight),
                                                std::make_shared<core::SeededRandomSource>(1));
    scene->setChristmas(false);
    scene->setDesktopImageSize(core::Size{3840, 2160});
    const auto bundle = core::Bundle::open(std::filesystem::path(resourcesFolder()) / "../..");
    auto walk = std::make_shared<DrawnWalk>(bundle ? WalkSprites::load(*bundle) : nullptr);
    scene->setWalk(walk);
    for (int step = 0; step < 30 * 30; ++step) {
        scene->advance(1.0 / 30);
    }
    return scene;
}

// One walk frame as the overlay draws it: the box the travellers move in, on whole pixels as
// the window asks for it, and (side by side) the whole frame it would cost without it. Twenty
// walk seconds from half way, after two seconds that make the figures' images of every gait
// frame: run longer, the walkers would leave the picture and only their prints be drawn. The
// live overlay draws one frame in 33 ms, between which other programs empty the caches: the
// cold runs write 64 MB between frames (not timed).
enum class Repaint { travellers, wholeFrame };
enum class Caches { warm, emptied };
void drawWalkFrame(benchmark::State& state, Repaint repaint, Caches caches) {
    const bool wholeFrame = repaint == Repaint::wholeFrame;
    std::vector<unsigned char> otherWork(caches == Caches::emptied ? 64u << 20 : 0);
    const auto scene = walkScene();
    FrameSurface frame;
    SceneRenderer renderer;
    DrawContext drawContext;
    drawContext.backingScale = 1;
    std::optional<core::Rect> travellers;
    scene->setNeedsDisplayHandler(
        [&travellers](const core::Rect& region) { travellers = region.integral(); });
    const auto drawFrame = [&] {
        scene->advance(1.0 / 30);
        if (!wholeFrame) {
            drawContext.dirtyRect = travellers;
        }
        renderer.draw(frame.context.get(), *scene, drawContext);
        cairo_surface_flush(frame.surface.get());
    };
    for (int warming = 0; warming < 60; ++warming) {
        drawFrame();
    }
    for (auto iteration : state) {
        if (!otherWork.empty()) {
            state.PauseTiming();
            for (std::size_t at = 0; at < otherWork.size(); at += 64) {
                otherWork[at] += 1;
            }
            state.ResumeTiming();
        }
        drawFrame();
    }
    const auto* walk = dynamic_cast<const KelvaneWalk*>(scene->walk().get());
    state.counters["prints"] = walk ? walk->trackCount() : 0;
}
BENCHMARK_CAPTURE(drawWalkFrame, travellers, Repaint::travellers, Caches::warm)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3);
BENCHMARK_CAPTURE(drawWalkFrame, travellersCold, Repaint::travellers, Caches::emptied)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3);
BENCHMARK_CAPTURE(drawWalkFrame, wholeFrame, Repaint::wholeFrame, Caches::warm)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Repetitions(3);

} // namespace

int main(int argumentCount, char** argumentValues) {
    core::setLogProgramName("kelvane-scene-bench");
    benchmark::Initialize(&argumentCount, argumentValues);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, argumentValues)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
