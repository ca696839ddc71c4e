// A small seeded pseudo-random generator, so every picture and sound comes out the same on every
// run.
#pragma once

#include <cstdint>

namespace assetgen {

/// SplitMix64: a fixed-seed sequence of 64-bit values; the same seed always gives the same
/// sequence.
class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    /// The next 64-bit value of the sequence.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// A value in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

    /// A value in [lo, hi).
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

    /// A value in [-1, 1).
    double Signed() { return Uniform() * 2.0 - 1.0; }

private:
    std::uint64_t state_;
};

/// Mixes a lattice point and a seed into one well-spread 64-bit value.
inline std::uint64_t HashPoint(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    Prng mix(seed ^ (static_cast<std::uint64_t>(x) * 0x9E3779B185EBCA87ull) ^
             (static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full));
    return mix.Next();
}

}  // namespace assetgen
