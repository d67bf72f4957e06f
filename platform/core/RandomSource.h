// Random numbers passed into everything that draws them, so that tests can fix the seed.
#pragma once

#include <cstdint>
#include <memory>

namespace core {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // 64 uniformly distributed bits.
    virtual std::uint64_t nextBits() = 0;

    // Uniform in [lower, upper); lower when the range is empty.
    double uniform(double lower, double upper);
    // Uniform in [lower, upper], both inclusive; lower when upper < lower.
    std::int64_t uniformInteger(std::int64_t lower, std::int64_t upper);
    bool coinFlip();
};

// A fixed sequence for a given seed on every machine (mt19937_64 with our own mapping
// onto ranges, since the standard distributions differ between libraries).
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    ~SeededRandomSource() override;
    std::uint64_t nextBits() override;

private:
    struct Engine;
    std::unique_ptr<Engine> engine;
};

// Seeded once from the operating system's entropy.
std::unique_ptr<RandomSource> makeSystemRandomSource();

} // namespace core
