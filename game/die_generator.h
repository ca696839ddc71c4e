// The die's random generator: a 351-word Mersenne Twister, made afresh and seeded for every roll.
#pragma once

#include <array>
#include <cstdint>

namespace tarko {

class DieGenerator {
public:
    /// Fills the 351 state words from `seed`; the next output regenerates them.
    void Seed(std::uint32_t seed);

    /// The next tempered 32-bit output.
    std::uint32_t Next();

    /// An integer from lo to hi inclusive from one output; the most negative int when hi < lo.
    std::int32_t IntInRange(std::int32_t lo, std::int32_t hi);

    static constexpr int kWords = 351;

private:
    std::uint32_t Word(int i) const;

    std::array<std::uint32_t, kWords> words_{};
    int index_ = kWords;
    std::uint32_t seed_ = 0;
    bool firstPass_ = false;  // words at and after index_ still hold their seeded values
};

/// The die value (1 to 6) that a fresh generator seeded with `seed` gives first.
int RollDie(std::uint32_t seed);

}  // namespace tarko
