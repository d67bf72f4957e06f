// kelvane-scene-headless: steps a shower scene and draws every step into an image surface,
// without a display, then writes the last frame (and the Dock snow) as PNG and reports the
// time per step and per frame.
//
//   kelvane-scene-headless [--width W] [--height H] [--scale S] [--flakes N] [--steps N]
//                          [--seed N] [--resources DIR] [--clock] [--wallpaper FILE]
//                          [--output FILE] [--dock-output FILE]
//
// --wallpaper paints the picture behind the weather, the way the saver's preview does, and
// hangs the Christmas lights on it when its name is one of the bundled wallpapers'.

#include "kelvane/scene/drawing/CairoPicture.h"
#include "kelvane/scene/drawing/CloudPicture.h"
#include "kelvane/scene/drawing/DockSnowDrawing.h"
#include "kelvane/scene/drawing/SceneRenderer.h"
#include "kelvane/scene/drawing/headless/ShowerScene.h"
#include "platform/core/Log.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kelvane;
using Clock = std::chrono::steady_clock;

// The defaults are what a run without arguments uses, except resources, which parseOptions fills
// in. An empty wallpaper or dockOutput means none was asked for, and that step is skipped.
struct Options {
    ShowerSceneRecipe recipe;
    double scale = 1;
    long steps = 120;
    std::string resources;
    bool clock = false;
    std::string wallpaper;
    std::string output = "kelvane-scene.png";
    std::string dockOutput;
};

void printUsage() {
    std::fputs("usage: kelvane-scene-headless [--width W] [--height H] [--scale S] [--flakes N]\n"
               "         [--steps N] [--seed N] [--resources DIR] [--clock] [--wallpaper FILE]\n"
               "         [--output FILE] [--dock-output FILE]\n",
               stderr);
}

// The whole text must be a number: for "12px" from_chars stops at the p, end falls short of the
// text's end and the result is nullopt. Empty text, a leading plus and a value too large for
// Number are refused too. from_chars works on a pointer range, so the view needs no terminating
// zero.
template <typename Number> std::optional<Number> parsed(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Positive numbers only: a zero or negative size or count is a mistake, not a request.
template <typename Number>
bool readPositive(const std::vector<std::string_view>& arguments, std::size_t& index,
                  Number& target) {
    // A name at the end of the list has no value and is refused. On success index rests on the
    // value, and the loop in parseOptions steps past it.
    if (index + 1 >= arguments.size()) {
        return false;
    }
    const std::optional<Number> value = parsed<Number>(arguments[++index]);
    // Written as a negated comparison so that NaN, which from_chars accepts for a double, is
    // refused as well; a test for <= 0 would let it through.
    if (!value || !(*value > 0)) {
        return false;
    }
    target = *value;
    return true;
}

bool readText(const std::vector<std::string_view>& arguments, std::size_t& index,
              std::string& target) {
    if (index + 1 >= arguments.size()) {
        return false;
    }
    target = arguments[++index];
    return true;
}

std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    const char* bundle = std::getenv("KELVANE_BUNDLE_DIR");
    // Set before the loop so that --resources can override it. With KELVANE_BUNDLE_DIR=/opt/K.app
    // the folder is /opt/K.app/Contents/Resources; without the variable it is the path compiled
    // in.
    options.resources =
        bundle ? std::string(bundle) + "/Contents/Resources" : KELVANE_BUILD_RESOURCES;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        // Stays false for an unknown name, a missing value and a refused one, so all three end in
        // the message below.
        bool understood = false;
        if (name == "--width") {
            understood = readPositive(arguments, index, options.recipe.viewSize.width);
        } else if (name == "--height") {
            understood = readPositive(arguments, index, options.recipe.viewSize.height);
        } else if (name == "--scale") {
            understood = readPositive(arguments, index, options.scale);
        } else if (name == "--flakes") {
            understood = readPositive(arguments, index, options.recipe.flakeCount);
        } else if (name == "--steps") {
            understood = readPositive(arguments, index, options.steps);
        } else if (name == "--seed") {
            understood = readPositive(arguments, index, options.recipe.seed);
        } else if (name == "--resources") {
            understood = readText(arguments, index, options.resources);
        } else if (name == "--wallpaper") {
            understood = readText(arguments, index, options.wallpaper);
        } else if (name == "--output") {
            understood = readText(arguments, index, options.output);
        } else if (name == "--dock-output") {
            understood = readText(arguments, index, options.dockOutput);
        } else if (name == "--clock") {
            options.clock = true;
            understood = true;
        }
        if (!understood) {
            // name was taken before a reader moved index, so the message shows the option and not
            // its value. A string_view need not end in a zero, hence %.*s with the length as an
            // int.
            std::fprintf(stderr, "kelvane-scene-headless: bad argument %.*s\n",
                         static_cast<int>(name.size()), name.data());
            return std::nullopt;
        }
    }
    return options;
}

// A picture that cannot be loaded does not end the run: the error is logged and the scene gets a
// null texture.
std::shared_ptr<const CloudTexture> loadTexture(const Options& options) {
    const std::string file = options.resources + "/" + cloudPictureName + ".png";
    auto texture = loadCloudTexture(file);
    if (!texture) {
        core::logError("drawing without the clouds' picture: " + texture.error().message);
        return nullptr;
    }
    return *texture;
}

// Must run after makeShowerScene, which turns Christmas off: it goes on again here once a
// wallpaper has loaded. The clock is set before the early returns, so it applies with or without a
// wallpaper.
void dressScene(KelvaneScene& scene, const Options& options) {
    scene.setShowsClock(options.clock);
    if (options.wallpaper.empty()) {
        return;
    }
    auto picture = CairoPicture::load(options.wallpaper);
    if (!picture) {
        core::logError("drawing without the wallpaper: " + picture.error().message);
        return;
    }
    scene.setBackground(*picture);
    scene.setWallpaperName(std::filesystem::path(options.wallpaper).filename().string());
    scene.setChristmas(true);
}

bool writeDockSnow(const KelvaneScene& scene, const std::string& file) {
    const core::Rect dock = scene.dock();
    // The Dock is moved to the origin, with 30 units above it for the snow on its top. The default
    // view, 1920 wide, has a 768 × 64 Dock and so gives a picture of 768 × 94 pixels; --scale
    // plays no part here.
    const core::Rect view(0, 0, dock.width(), dock.height() + 30);
    SurfaceHandle surface = makeImageSurface(CAIRO_FORMAT_ARGB32, static_cast<int>(view.width()),
                                             static_cast<int>(view.height()));
    if (!surface) {
        return false;
    }
    ContextHandle context(cairo_create(surface.get()));
    drawDockSnow(context.get(), scene, {0, 0, dock.width(), dock.height()}, view);
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

int run(const Options& options) {
    // The shower is simulated up to the wanted flake count in here, before the timed loop, so the
    // build-up is not in the reported times.
    std::unique_ptr<KelvaneScene> scene = makeShowerScene(options.recipe, loadTexture(options));
    dressScene(*scene, options);
    // The surface is measured in pixels, the view in units: 1920 × 1080 at scale 1.5 needs 2880 ×
    // 1620.
    SurfaceHandle surface = makeImageSurface(
        CAIRO_FORMAT_ARGB32, static_cast<int>(options.recipe.viewSize.width * options.scale),
        static_cast<int>(options.recipe.viewSize.height * options.scale));
    if (!surface) {
        core::logError("no memory for a frame of that size");
        return 1;
    }
    ContextHandle context(cairo_create(surface.get()));
    cairo_scale(context.get(), options.scale, options.scale);
    SceneRenderer renderer;
    DrawContext drawContext;
    drawContext.backingScale = options.scale;
    // The braces matter: without them both durations would start with an indeterminate count, and
    // the loop adds to them.
    Clock::duration advancing{};
    Clock::duration drawing{};
    for (long step = 0; step < options.steps; ++step) {
        const Clock::time_point start = Clock::now();
        scene->advance(options.recipe.stepSeconds);
        const Clock::time_point advanced = Clock::now();
        // The scene's clock needs the time of day; the measurements use the steady clock, which a
        // change of system time does not disturb.
        drawContext.now = std::chrono::system_clock::now();
        renderer.draw(context.get(), *scene, drawContext);
        // Finishes pending drawing before the clock is read again, so that its cost counts as
        // drawing.
        cairo_surface_flush(surface.get());
        advancing += advanced - start;
        drawing += Clock::now() - advanced;
    }
    if (cairo_surface_write_to_png(surface.get(), options.output.c_str()) != CAIRO_STATUS_SUCCESS) {
        core::logError("could not write " + options.output);
        return 1;
    }
    if (!options.dockOutput.empty() && !writeDockSnow(*scene, options.dockOutput)) {
        core::logError("could not write " + options.dockOutput);
        return 1;
    }
    // steps is at least 1, as readPositive refuses less, so the division is defined. A total of
    // 600 ms over 120 steps gives 5.000 ms.
    const auto milliseconds = [&options](Clock::duration total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               static_cast<double>(options.steps);
    };
    std::printf("steps %ld, flakes %zu, clouds %zu, advance %.3f ms, draw %.3f ms per frame\n",
                options.steps, scene->flakes().size(), scene->clouds().size(),
                milliseconds(advancing), milliseconds(drawing));
    return 0;
}

} // namespace

// Returns 2 for bad arguments, 1 when the frame's surface or an output file fails, otherwise 0.
int main(int argumentCount, char** argumentValues) {
    core::setLogProgramName("kelvane-scene-headless");
    const std::vector<std::string_view> arguments(argumentValues + 1,
                                                  argumentValues + argumentCount);
    const std::optional<Options> options = parseOptions(arguments);
    if (!options) {
        printUsage();
        return 2;
    }
    return run(*options);
}
