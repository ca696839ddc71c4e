// The die's Mersenne Twister: 351 words, middle offset 175, separation point 19.
#include "game/die_generator.h"

#include <limits>

namespace tarko {
namespace {

constexpr int kMiddle = 175;
constexpr std::uint32_t kUpperMask = 0xFFF80000u;
constexpr std::uint32_t kLowerMask = 0x0007FFFFu;
constexpr std::uint32_t kTwist = 0xEABD75F5u;
constexpr std::uint32_t kSeedMultiplier = 29943829u;

std::uint32_t Twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t middle) {
    const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
    return middle ^ (y >> 1) ^ ((y & 1u) ? kTwist : 0u);
}

}  // namespace

// Seeding word i is x(i + 1), where x(0) is the seed and x(n) = x(n - 1) * 29943829 - 1: an
// affine map of the seed, seed * factor - offset, whose coefficients are fixed. Filling the words
// from them gives the same values as the chain without its 351 dependent steps.
struct SeedCoefficients {
    std::array<std::uint32_t, DieGenerator::kWords> factor;
    std::array<std::uint32_t, DieGenerator::kWords> offset;
};

constexpr SeedCoefficients kSeedCoefficients = [] {
    SeedCoefficients c{};
    std::uint32_t factor = kSeedMultiplier;
    std::uint32_t offset = 1u;
    for (int i = 0; i < DieGenerator::kWords; ++i) {
        c.factor[i] = factor;
        c.offset[i] = offset;
        factor *= kSeedMultiplier;
        offset = offset * kSeedMultiplier + 1u;
    }
    return c;
}();

void DieGenerator::Seed(std::uint32_t seed) {
    // The seeded words are computed when first read: a die roll reads three of them.
    seed_ = seed;
    firstPass_ = true;
    index_ = kWords;
}

std::uint32_t DieGenerator::Word(int i) const {
    if (firstPass_ && i >= index_) {
        return seed_ * kSeedCoefficients.factor[i] - kSeedCoefficients.offset[i];
    }
    return words_[i];
}

std::uint32_t DieGenerator::Next() {
    if (index_ >= kWords)
        index_ = 0;  // a new pass of regeneration begins
    // Words are regenerated in order, each just before it is first used: word k reads words k and
    // k + 1 as seeded or left by the last pass, and word k + 175 (mod 351) as this pass left it,
    // exactly as a regeneration of all words at once would. A die roll thus regenerates one word.
    const int k = index_;
    words_[k] = Twist(Word(k), Word((k + 1) % kWords), Word((k + kMiddle) % kWords));
    std::uint32_t y = words_[index_++];
    if (index_ == kWords)
        firstPass_ = false;  // every word has now been regenerated once
    y ^= y >> 11;
    y ^= (y << 7) & 0x655E5280u;
    y ^= (y << 15) & 0xFFD58000u;
    y ^= y >> 17;
    return y;
}

std::int32_t DieGenerator::IntInRange(std::int32_t lo, std::int32_t hi) {
    if (hi < lo)
        return std::numeric_limits<std::int32_t>::min();
    const double fraction = static_cast<double>(Next()) / 4294967296.0;
    const double span = static_cast<double>(hi) - static_cast<double>(lo) + 1.0;
    const std::int64_t r =
        static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(span * fraction);
    return r > hi ? hi : static_cast<std::int32_t>(r);
}

int RollDie(std::uint32_t seed) {
    DieGenerator generator;
    generator.Seed(seed);
    return generator.IntInRange(1, 6);
}

}  // namespace tarko
