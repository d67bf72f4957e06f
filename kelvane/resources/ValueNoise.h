// Smooth seeded noise on the plane (a random lattice blended with smoothstep), for the soft
// irregular shapes of clouds, ridges and snow; the same seed always gives the same field.
#pragma once

#include "platform/core/RandomSource.h"

#include <vector>

namespace resources {

class ValueNoise {
public:
    explicit ValueNoise(core::RandomSource& random);

    // In 0…1, changing over about one unit.
    double at(double x, double y) const;
    // Octaves of halving size and weight, normalised to 0…1.
    double fractal(double x, double y, int octaves) const;

private:
    double latticeValue(int x, int y) const;

    std::vector<double> lattice;
};

} // namespace resources
