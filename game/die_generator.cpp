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

void DieGenerator::Seed(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& word : words_) {
        x = x * kSeedMultiplier - 1u;
        word = x;
    }
    index_ = kWords;
}

void DieGenerator::Regenerate() {
    for (int k = 0; k < kWords - 1; ++k) {
        words_[k] = Twist(words_[k], words_[k + 1], words_[(k + kMiddle) % kWords]);
    }
    words_[kWords - 1] = Twist(words_[kWords - 1], words_[0], words_[kMiddle - 1]);
    index_ = 0;
}

std::uint32_t DieGenerator::Next() {
    if (index_ >= kWords)
        Regenerate();
    std::uint32_t y = words_[index_++];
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
