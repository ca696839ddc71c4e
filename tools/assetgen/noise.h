// Smooth two-dimensional gradient noise and its fractal sums, the raw material of every texture.
#pragma once

#include <cstdint>

namespace assetgen {

/// Gradient noise over the plane; the seed picks one of many unrelated fields.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : seed_(seed) {}

    /// Smooth noise at (x, y), roughly in [-1, 1], varying on a scale of one unit.
    double At(double x, double y) const;

    /// A sum of `octaves` layers, each twice as fine and half as strong; roughly in [-1, 1].
    double Fractal(double x, double y, int octaves) const;

    /// Like Fractal, but of absolute values: sharp creases where the noise crosses zero; in [0, 1].
    double Turbulence(double x, double y, int octaves) const;

private:
    double Gradient(std::int64_t ix, std::int64_t iy, double fx, double fy) const;

    std::uint64_t seed_;
};

}  // namespace assetgen
