/*
 * Builds a table of random values once and then answers every query from it by blending the four
 * lattice points around a position. fractal sums several such queries at rising frequency.
 */
#include "kelvane/resources/ValueNoise.h"

#include <cmath>

namespace resources {
namespace {

constexpr int latticeSide = 256;

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

// Takes 65,536 numbers from random, so whatever the caller draws from that source afterwards
// depends on this having run first.
ValueNoise::ValueNoise(core::RandomSource& random) : lattice(latticeSide * latticeSide) {
    for (double& value : lattice) {
        value = random.uniform(0, 1);
    }
}

// Wraps both ways, so the field repeats every 256 units. The second modulo handles negatives: -1
// gives -1, then 255.
double ValueNoise::latticeValue(int x, int y) const {
    const int column = ((x % latticeSide) + latticeSide) % latticeSide;
    const int row = ((y % latticeSide) + latticeSide) % latticeSide;
    return lattice[static_cast<std::size_t>(row * latticeSide + column)];
}

double ValueNoise::at(double x, double y) const {
    // floor, not truncation, keeps the fraction in 0…1 left of zero: -0.25 lies in cell -1 at
    // 0.75.
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int column = static_cast<int>(cellX);
    const int row = static_cast<int>(cellY);
    const double tx = smooth(x - cellX);
    const double ty = smooth(y - cellY);
    const double top = latticeValue(column, row) +
                       (latticeValue(column + 1, row) - latticeValue(column, row)) * tx;
    const double bottom = latticeValue(column, row + 1) +
                          (latticeValue(column + 1, row + 1) - latticeValue(column, row + 1)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 1;
    double total = 0;
    double frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Offsets keep the octaves from sharing lattice points at the origin.
        sum += weight * at(x * frequency + octave * 17.31, y * frequency + octave * 9.77);
        total += weight;
        weight *= 0.5;
        frequency *= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing restores the range. With no octaves the
    // result is 0.
    return total > 0 ? sum / total : 0;
}

} // namespace resources
