// The motion of the weather: showers beginning and ending, clouds drifting and shedding snow,
// wind, flakes landing on the Dock, melting and the sun shading.
#include "kelvane/scene/KelvaneScene.h"
#include "kelvane/scene/WallpaperGeometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kelvane {

namespace {

// The three banks of a new shower: a small one ahead, a thin one behind, the big one last.
Cloud newCloud(double leadingEdge, double size, double altitude, double speed, double opacity,
               double snowShare) {
    return {leadingEdge, size, altitude, speed, opacity, snowShare, 0};
}

// Moves value towards target by the given fraction of the gap, at most all of it.
void approach(double& value, double target, double fraction) {
    // The cap keeps a long step from overshooting: at rate 0.6, a step of 1 / 60 s closes 0.01 of
    // the gap, and one of 3 s lands on the target.
    value += std::min(fraction, 1.0) * (target - value);
}

} // namespace

void KelvaneScene::start(Precipitation precipitation, double durationSeconds, ShowerLength length) {
    snowing = precipitation == Precipitation::snow;
    endless = length == ShowerLength::continuous;
    deadlineSeconds = elapsedSeconds + durationSeconds;
    if (cloudList.empty()) {
        const double width = viewBounds.width();
        // Right edges start at least 2 points left of the view: at -92, -202 and -2 for a view
        // 1000 wide from 0. The three snow shares add up to 1.
        const double entry = viewBounds.minX() - 2;
        cloudList = {
            newCloud(entry - 0.09 * width, 0.45, 0.075, 1.17, 0.7, 0.11),
            newCloud(entry - 0.2 * width, 0.3, -0.06, 0.92, 0.62, 0.08),
            newCloud(entry, 1.0, 0, 1.0, 1.0, 0.81),
        };
        cloudSpeed = 0;
    }
    requestWholeDisplay();
}

void KelvaneScene::stop() {
    deadlineSeconds = elapsedSeconds;
    endless = false;
    cloudList.clear();
    flakeList.clear();
    snowpack.clear();
    shadeAmount = 0;
    cloudSpeed = 0;
    windSpeed = 0;
    requestWholeDisplay();
}

double KelvaneScene::baseCloudWidth() const {
    const double width = viewBounds.width();
    const double height = viewBounds.height();
    // The height limit comes last and so wins over the floor of 140: extent 0.5 in a 1920 × 1080
    // view gives 0.48 × 1920 = 921.6, but a view 90 high allows at most 126.
    return std::min(std::max(width * (weather.extent * 0.6 + 0.18), 140.0), height * 1.4);
}

core::Point KelvaneScene::sunFraction() const {
    if (backgroundPicture) {
        return kelvaneSunPosition(backgroundPicture->size(), viewBounds.size);
    }
    return sunPosition;
}

core::Rect KelvaneScene::cloudFrame(const Cloud& cloud) const {
    const double width = cloud.size * baseCloudWidth();
    const double height = width / 3;
    // With sun shading on, the clouds ride near the sun's height so that they can pass over it;
    // without a background, the default sun at 0.91 lifts them from 0.86 to 0.91.
    const double baseHeight = sunShaded ? std::clamp(sunFraction().y, 0.67, 0.93) : 0.86;
    const double wobble = std::sin(cloud.size * 3 + elapsedSeconds * 0.31);
    return {cloud.leadingEdge - width,
            viewBounds.height() * (baseHeight + cloud.altitude) - height * 0.5 + 2 * wobble, width,
            height};
}

void KelvaneScene::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        return;
    }
    // Taken before anything changes, so that the step in which the last cloud or flake goes still
    // repaints the view.
    const bool wasActive = isActive();
    // Time moves first: the deadline test, the wind, the cloud bob and the flake wobble all use
    // the new time.
    elapsedSeconds += seconds;
    if (const auto image = imageSize(); image && image->height > 0 && walkAnimation) {
        const double covering = flakeList.empty() ? 0 : (weather.intensity + 0.25) / 60;
        const double aspect = image->width / image->height;
        // What was drawn may differ from the box before the step: a traveller switched
        // between steps is still on screen where it was.
        const core::Rect before = walkShown.unionWith(walkAnimation->travellerBox(aspect));
        walkAnimation->advance(seconds, aspect, covering);
        walkShown = walkAnimation->travellerBox(aspect);
        walkChanged = before.unionWith(walkShown);
    }
    const bool running = endless || elapsedSeconds < deadlineSeconds;
    approach(windSpeed, weather.windStrength * (104 + 30 * std::sin(elapsedSeconds * 0.4)),
             seconds * 0.6);
    // Width 1920 and windStrength 0.5 give 0.0245 × 1920 = 47 points per second; the floor of 1
    // keeps clouds moving in a narrow, windless view.
    approach(cloudSpeed, std::max((weather.windStrength * 0.041 + 0.004) * viewBounds.width(), 1.0),
             seconds * 1.8);
    // Clouds before flakes, so that a new flake already falls in the step that emits it.
    moveClouds(seconds, running);
    moveFlakes(seconds);
    if (!running && !weather.retainSnow) {
        // A full column of depth 1 is gone after 35 seconds.
        snowpack.melt(seconds / 35);
    }
    const double target = shadeTarget();
    approach(shadeAmount, target, seconds * 1.35);
    // approach only nears 0, so without this cut isActive would stay true long after the clouds
    // had gone. At 60 steps a second, a shade of 0.2 gets here in about 3.4 seconds.
    if (shadeAmount < 0.002 && target == 0) {
        shadeAmount = 0;
    }
    requestStepDisplay(wasActive);
}

void KelvaneScene::moveClouds(double seconds, bool running) {
    for (Cloud& cloud : cloudList) {
        cloud.leadingEdge += cloud.speed * seconds * cloudSpeed;
        core::Rect frame = cloudFrame(cloud);
        // A running shower sends a cloud that has left on the right back to the left, without its
        // leftover fraction of a flake. Once the shower is over, clouds shed nothing more and are
        // removed below when they have left.
        if (frame.minX() >= viewBounds.maxX() && running) {
            cloud.leadingEdge = viewBounds.minX() - 2;
            cloud.emission = 0;
            frame = cloudFrame(cloud);
        } else if (!running) {
            continue;
        }
        if (snowing) {
            emitFlakes(cloud, frame, seconds);
        }
    }
    if (!running) {
        std::erase_if(cloudList, [this](const Cloud& cloud) {
            return cloudFrame(cloud).minX() >= viewBounds.maxX();
        });
    }
}

// Snow falls only from the visible part of a cloud's underside, never from its frayed ends.
void KelvaneScene::emitFlakes(Cloud& cloud, const core::Rect& frame, double seconds) {
    if (frame.width() <= 0) {
        return;
    }
    const core::Rect visible = frame.intersection(viewBounds);
    if (visible.isEmpty()) {
        return;
    }
    const double lower = std::max((visible.minX() - frame.minX()) / frame.width(), 0.04);
    const double upper = std::min((visible.maxX() - frame.minX()) / frame.width(), 0.96);
    if (upper <= lower) {
        return;
    }
    // 0.92 is 0.96 - 0.04, so a cloud fully in view emits its whole share. Intensity 0.5, width
    // 1500 and share 0.81 give 105 × 0.81 = 85 flakes a second, or 1.42 in 1 / 60 s: one flake
    // now, 0.42 carried over.
    cloud.emission += (upper - lower) * seconds * (weather.intensity * 180 + 15) *
                      std::max(viewBounds.width() / 1500, 0.55) * cloud.snowShare / 0.92;
    core::RandomSource& random = *randomSource;
    while (cloud.emission >= 1) {
        // With a seeded source, the order of these draws decides the flakes; swapping two changes
        // the whole run.
        const double along = random.uniform(lower, upper);
        Flake flake;
        flake.size = random.uniform(1.2, 5.0);
        flake.speed = random.uniform(28, 105);
        flake.phase = random.uniform(0, 6.28);
        flake.crystal = random.coinFlip();
        // along stays within 0.04 and 0.96, so the column lies between 3 and 91, inside the table.
        const int column = static_cast<int>(along * (CloudTexture::columns - 1));
        const double underside =
            texture ? texture->underside(column) : CloudTexture::fallbackUnderside;
        flake.x = frame.minX() + frame.width() * along;
        flake.y = frame.minY() + underside * frame.height();
        flakeList.push_back(flake);
        cloud.emission -= 1;
    }
}

void KelvaneScene::moveFlakes(double seconds) {
    const double wobble = weather.windStrength * 9 + 4;
    const double phaseShift = elapsedSeconds * 2;
    const double keepRight = viewBounds.width() + 8;
    const DockSnowSurface surface{dockFrame};
    const bool dockPresent = dockFrame.width() > 0 && dockFrame.height() > 0;
    // The surface lies between these heights; most flakes are nowhere near them.
    const double surfaceTop = dockFrame.maxY();
    // No point of the surface is more than one radius below the top, so this band rules most
    // flakes out before elevation is worked out.
    const double surfaceBottom = surfaceTop - surface.radius();
    // Compacted in place, keeping the order: no allocation per step.
    auto kept = flakeList.begin();
    for (Flake& flake : flakeList) {
        flake.x += seconds * (windSpeed + wobble * std::sin(flake.phase + phaseShift));
        const double previousY = flake.y;
        flake.y -= seconds * flake.speed;
        if (dockPresent && flake.y <= surfaceTop && previousY >= surfaceBottom) {
            // Tested across the whole step, so a fast flake cannot pass through the surface.
            const std::optional<double> top = surface.elevation(flake.x);
            // A surface at 80 catches a flake that falls from 81 to 70.5 in one step. It becomes
            // depth in the pack and leaves the list, since continue skips the keeping below.
            if (top && flake.y <= *top && *top <= previousY) {
                snowpack.deposit(flake.x, surface);
                continue;
            }
        }
        // The margin of 8 exceeds the largest emitted size, 5. Nothing tests the top, since flakes
        // only fall.
        if (flake.y > -8 && flake.x > -8 && flake.x < keepRight) {
            *kept++ = flake;
        }
    }
    flakeList.erase(kept, flakeList.end());
}

double KelvaneScene::shadeTarget() const {
    // The width test also keeps the divisions by the frame's size below from dividing by zero.
    if (!sunShaded || cloudList.empty() || baseCloudWidth() <= 0 || !texture) {
        return 0;
    }
    const core::Point fraction = sunFraction();
    const core::Point sunPoint{fraction.x * viewBounds.width(), fraction.y * viewBounds.height()};
    const double radius = std::max(viewBounds.height() * 0.012, 4.0);
    const core::Point probes[] = {
        sunPoint,
        sunPoint.offsetBy(-radius, 0),
        sunPoint.offsetBy(radius, 0),
        sunPoint.offsetBy(0, -radius),
        sunPoint.offsetBy(0, radius),
    };
    double coverage = 0;
    for (const Cloud& cloud : cloudList) {
        const core::Rect frame = cloudFrame(cloud);
        double sum = 0;
        for (const core::Point& probe : probes) {
            if (!frame.contains(probe)) {
                continue;
            }
            const long column =
                std::lround((probe.x - frame.minX()) / frame.width() * (CloudTexture::columns - 1));
            // Row 0 is the top of the picture while y runs up, hence the distance from maxY.
            const long row =
                std::lround((frame.maxY() - probe.y) / frame.height() * (CloudTexture::rows - 1));
            // Rounding at the far edges must not step outside the grid.
            const long lastColumn = CloudTexture::columns - 1;
            const long lastRow = CloudTexture::rows - 1;
            sum += texture->alpha(static_cast<int>(std::clamp(column, 0L, lastColumn)),
                                  static_cast<int>(std::clamp(row, 0L, lastRow)));
        }
        // Each cloud covers only what earlier ones left clear: mean alpha 0.5 at opacity 0.7 gives
        // 0.35, then 0.5 at opacity 1 adds 0.65 × 0.5, making 0.675. Probes outside the cloud
        // count as 0 in the mean.
        coverage += cloud.opacity * (1 - coverage) * sum / std::size(probes);
    }
    return std::min(coverage * weather.density * 0.3, 0.2);
}

void KelvaneScene::requestStepDisplay(bool wasActive) const {
    // A clock or a background repaints the whole view on every step, whatever the weather does.
    if (wasActive || isActive() || clockShown || backgroundPicture) {
        requestWholeDisplay();
        return;
    }
    // Only the walk can move now.
    requestDisplay(walkArea());
}

core::Rect KelvaneScene::walkArea() const {
    if (!desktopImage) {
        return viewBounds;
    }
    const core::Rect box = walkAnimation ? walkChanged : SceneWalk::lowestThird;
    if (box.isEmpty()) {
        return {};
    }
    const core::Rect picture = kelvaneImageFrame(*desktopImage, viewBounds);
    // box holds fractions of the picture: minX 0.25 in a picture frame 2000 wide starting at -100
    // lands at 400.
    const core::Rect area(picture.minX() + box.minX() * picture.width(),
                          picture.minY() + box.minY() * picture.height(),
                          box.width() * picture.width(), box.height() * picture.height());
    return area.insetBy(-2, -2).intersection(viewBounds);
}

} // namespace kelvane
