/*
 * Maps raw 64-bit draws from nextBits onto ranges and coin flips, so a source only has to supply
 * bits. Equal seeds and equal calls give equal results.
 */
#include "platform/core/RandomSource.h"

#include <random>

namespace core {

double RandomSource::uniform(double lower, double upper) {
    // Written as a negation so that a NaN bound also returns lower.
    if (!(upper > lower)) {
        return lower;
    }
    // The top 53 bits fit a double exactly, giving a unit in [0, 1).
    const double unit = static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
    const double value = lower + unit * (upper - lower);
    // Rounding can lift the sum to upper itself, which the range excludes.
    return value < upper ? value : lower;
}

std::int64_t RandomSource::uniformInteger(std::int64_t lower, std::int64_t upper) {
    if (upper <= lower) {
        return lower;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(upper) - static_cast<std::uint64_t>(lower);
    // The full range has 2^64 values, so count would wrap to 0 and the remainder would divide by
    // zero.
    if (span == UINT64_MAX) {
        return static_cast<std::int64_t>(nextBits());
    }
    // Rejection keeps the result unbiased for spans that do not divide 2^64.
    const std::uint64_t count = span + 1;
    // A multiple of count: for count 10 the six highest draws are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    std::uint64_t bits = nextBits();
    while (bits >= limit) {
        bits = nextBits();
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lower) + bits % count);
}

bool RandomSource::coinFlip() {
    return (nextBits() >> 63) != 0;
}

struct SeededRandomSource::Engine {
    std::mt19937_64 generator;
};

SeededRandomSource::SeededRandomSource(std::uint64_t seed)
    : engine(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

SeededRandomSource::~SeededRandomSource() = default;

std::uint64_t SeededRandomSource::nextBits() {
    return engine->generator();
}

std::unique_ptr<RandomSource> makeSystemRandomSource() {
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_unique<SeededRandomSource>(seed);
}

} // namespace core
