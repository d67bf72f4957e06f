#include "kelvane/resources/CloudBank.h"

#include "kelvane/resources/ValueNoise.h"
#include "platform/core/Colour.h"
#include "platform/core/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace resources {
namespace {

constexpr std::uint64_t cloudSeed = 0x636c6f7564ULL;

struct Puff {
    double x = 0; // pixels
    double y = 0; // pixels from the top
    double radius = 0;
};

double smoothstep(double edge0, double edge1, double value) {
    const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Big puffs in the middle, smaller towards the ends, all resting on the base line.
std::vector<Puff> makePuffs(core::RandomSource& random, double width, double height, double base) {
    std::vector<Puff> puffs;
    for (int index = 0; index < 46; ++index) {
        const double x = random.uniform(0.07, 0.93) * width;
        const double envelope = std::sin(std::numbers::pi * x / width);
        const double radius = height * (0.07 + 0.19 * envelope) * random.uniform(0.75, 1.15);
        const double lift = random.uniform(0.1, 0.75) * radius * envelope;
        puffs.push_back({x, base - radius * 0.55 - lift, radius});
    }
    // Small turrets on the crowns give the top its cauliflower edge.
    const std::size_t crowns = puffs.size();
    for (std::size_t index = 0; index < crowns; index += 2) {
        const Puff& below = puffs[index];
        const double angle = random.uniform(-2.4, -0.7);
        puffs.push_back({below.x + std::cos(angle) * below.radius * 0.8,
                         below.y + std::sin(angle) * below.radius * 0.8,
                         below.radius * random.uniform(0.3, 0.5)});
    }
    return puffs;
}

struct CloudSample {
    double alpha = 0;
    double light = 0; // 0 shaded underside … 1 sunlit top
};

CloudSample sample(const std::vector<Puff>& puffs, const ValueNoise& noise, double x, double y,
                   double width, double height, double base) {
    double density = 0;
    double lightSum = 0;
    for (const Puff& puff : puffs) {
        const double dx = (x - puff.x) / puff.radius;
        const double dy = (y - puff.y) / puff.radius;
        const double distanceSquared = dx * dx + dy * dy;
        if (distanceSquared > 9) {
            continue; // beyond three radii a puff adds less than one part in 10^8
        }
        const double weight = std::exp(-2.2 * distanceSquared);
        density += weight;
        // Each puff is lit from above: bright on its crown, greyer towards its belly.
        lightSum += weight * std::clamp(0.7 - 0.8 * dy, 0.0, 1.0);
    }
    const double grain = noise.fractal(x / 46, y / 46, 4) - 0.5;
    const double body = smoothstep(0.28, 0.62, density + 0.35 * grain);
    // The belly undulates and fades over a ninth of the height: a ruler-straight, quickly cut
    // underside shows as a hard line wherever one bank hangs in front of another.
    const double baseLine = base + height * 0.12 * (noise.at(x / 200, 3.5) - 0.5);
    const double underside = 1 - smoothstep(baseLine - height * 0.08, baseLine + height * 0.03, y);
    const double ends = smoothstep(0, width * 0.05, x) * smoothstep(0, width * 0.05, width - x) *
                        smoothstep(0, height * 0.08, y);
    const double light = density > 0 ? lightSum / density : 0;
    const double heightShade = smoothstep(baseLine, baseLine - height * 0.3, y);
    return {body * underside * ends,
            std::clamp(0.05 + 0.7 * light + 0.3 * heightShade + 0.4 * grain, 0.0, 1.0)};
}

std::uint32_t premultiplied(const core::Colour& colour, double alpha) {
    const auto channel = [&](double value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value * alpha, 0.0, 1.0) * 255));
    };
    return channel(1) << 24 | channel(colour.red) << 16 | channel(colour.green) << 8 |
           channel(colour.blue);
}

} // namespace

std::expected<Canvas, core::Error> paintCloudBank() {
    auto canvas = Canvas::create(cloudBankWidth, cloudBankHeight);
    if (!canvas) {
        return canvas;
    }
    core::SeededRandomSource random(cloudSeed);
    const double width = cloudBankWidth;
    const double height = cloudBankHeight;
    const double base = height * (1 - cloudBankUnderside);
    const std::vector<Puff> puffs = makePuffs(random, width, height, base);
    const ValueNoise noise(random);
    const core::Colour belly{0.42, 0.47, 0.57};
    const core::Colour crown{0.97, 0.98, 1.0};
    canvas->flush();
    for (int y = 0; y < cloudBankHeight; ++y) {
        std::span<std::uint32_t> row = canvas->row(y);
        for (int x = 0; x < cloudBankWidth; ++x) {
            const CloudSample cloud = sample(puffs, noise, x + 0.5, y + 0.5, width, height, base);
            row[static_cast<std::size_t>(x)] =
                premultiplied(belly.mixedWith(crown, cloud.light), cloud.alpha);
        }
    }
    canvas->markDirty();
    return canvas;
}

} // namespace resources
