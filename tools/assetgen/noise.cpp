/*
 * Builds a smooth random field by hashing the lattice corners around a point into gradient
 * directions and blending the slopes they give. At() yields one layer; Fractal() and Turbulence()
 * stack several, using temporary Noise objects with shifted seeds. The seed is the sole state and
 * stays fixed, so points can be sampled in whatever order without changing the result.
 */
#include "noise.h"

#include <cmath>

#include "prng.h"

namespace assetgen {

namespace {

// Slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join without visible
// seams. Expects t in [0, 1]; 0.5 maps to 0.5.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

double Noise::Gradient(std::int64_t ix, std::int64_t iy, double fx, double fy) const {
    // Eight gradient directions are enough for smooth noise and keep the arithmetic exact.
    static constexpr double kDirections[8][2] = {{1, 0},
                                                 {-1, 0},
                                                 {0, 1},
                                                 {0, -1},
                                                 {0.7071, 0.7071},
                                                 {-0.7071, 0.7071},
                                                 {0.7071, -0.7071},
                                                 {-0.7071, -0.7071}};
    const auto& g = kDirections[HashPoint(ix, iy, seed_) & 7u];
    return g[0] * fx + g[1] * fy;
}

double Noise::At(double x, double y) const {
    // Rounds down, not towards zero: x = -0.3 falls in cell -1 with fx = 0.7, which keeps the
    // fractions in [0, 1) on the negative side too.
    const double fx0 = std::floor(x);
    const double fy0 = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx0);
    const auto iy = static_cast<std::int64_t>(fy0);
    const double fx = x - fx0;
    const double fy = y - fy0;
    const double n00 = Gradient(ix, iy, fx, fy);
    const double n10 = Gradient(ix + 1, iy, fx - 1, fy);
    const double n01 = Gradient(ix, iy + 1, fx, fy - 1);
    const double n11 = Gradient(ix + 1, iy + 1, fx - 1, fy - 1);
    const double u = Fade(fx);
    const double v = Fade(fy);
    // The blended slopes reach about 0.71 at most, so 1.4 stretches them to roughly [-1, 1].
    return 1.4 * Lerp(Lerp(n00, n10, u), Lerp(n01, n11, u), v);
}

double Noise::Fractal(double x, double y, int octaves) const {
    double sum = 0;
    double amplitude = 1;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // A seed of its own for each layer keeps the finer layers from being shrunken copies of
        // the first.
        sum += amplitude * Noise(seed_ + static_cast<std::uint64_t>(i) * 7919u).At(x, y);
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave is needed, or this divides
    // zero by zero.
    return sum / norm;
}

double Noise::Turbulence(double x, double y, int octaves) const {
    double sum = 0;
    double amplitude = 1;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * std::fabs(Noise(seed_ + static_cast<std::uint64_t>(i) * 7919u).At(x, y));
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / norm;
}

}  // namespace assetgen
