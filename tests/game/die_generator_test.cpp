/*
 * Checks the die generator for exact output, for its range limits and for fairness. Fixed seeds
 * pin single values, while a second implementation in this file, which renews its whole state in
 * one go, is compared with the generator word by word. Every seed is fixed, so a failure repeats
 * on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/die_generator.h"

namespace tarko {
namespace {

TEST(DieGenerator, KnownSeeds) {
    struct Case {
        std::uint32_t seed;
        std::uint32_t firstOutput;
        int die;
    };
    for (const Case& c :
         {Case{0, 0x0ACB5648u, 1}, Case{1, 0x68DE5269u, 3}, Case{12345, 0xEF63DFD6u, 6}}) {
        DieGenerator generator;
        generator.Seed(c.seed);
        EXPECT_EQ(generator.Next(), c.firstOutput) << "seed " << c.seed;
        EXPECT_EQ(RollDie(c.seed), c.die) << "seed " << c.seed;
    }
}

// The generator regenerates one word per output; this reference regenerates all 351 at once.
std::vector<std::uint32_t> ReferenceOutputs(std::uint32_t seed, int count) {
    std::array<std::uint32_t, 351> w{};
    // Each word grows from the one before, with unsigned arithmetic wrapping at 32 bits. Seed 0
    // makes the first word 0xFFFFFFFF.
    for (auto& word : w)
        word = seed = seed * 29943829u - 1u;
    // Joins the top 13 bits of a to the low 19 of b; the constant is mixed in only when the joined
    // word is odd.
    auto twist = [](std::uint32_t a, std::uint32_t b, std::uint32_t middle) {
        const std::uint32_t y = (a & 0xFFF80000u) | (b & 0x7FFFFu);
        return middle ^ (y >> 1) ^ ((y & 1u) ? 0xEABD75F5u : 0u);
    };
    std::vector<std::uint32_t> out;
    // Starting at the end forces a full pass before the first output.
    int index = 351;
    while (static_cast<int>(out.size()) < count) {
        if (index >= 351) {
            // The pass works in place, so order matters: from k = 176 the middle index wraps to 0
            // and reads words already renewed. The last word is done apart because its neighbour
            // is word 0.
            for (int k = 0; k < 350; ++k)
                w[k] = twist(w[k], w[k + 1], w[(k + 175) % 351]);
            w[350] = twist(w[350], w[0], w[174]);
            index = 0;
        }
        // Each step works on the result of the one before, so these lines cannot be swapped.
        std::uint32_t y = w[index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x655E5280u;
        y ^= (y << 15) & 0xFFD58000u;
        y ^= y >> 17;
        out.push_back(y);
    }
    return out;
}

TEST(DieGenerator, MatchesAWholeRegenerationOverSeveralPasses) {
    for (std::uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        const std::vector<std::uint32_t> expected =
            ReferenceOutputs(seed, 3 * DieGenerator::kWords + 5);
        DieGenerator generator;
        generator.Seed(seed);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(generator.Next(), expected[i]) << "seed " << seed << " output " << i;
        }
        generator.Seed(seed);  // reseeding starts the sequence over
        EXPECT_EQ(generator.Next(), expected[0]);
    }
}

TEST(DieGenerator, IntInRangeEdges) {
    DieGenerator generator;
    generator.Seed(99);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(generator.IntInRange(5, 5), 5);
    // Reversed bounds give the smallest 32-bit integer as a marker instead of a number between
    // them.
    EXPECT_EQ(generator.IntInRange(6, 1), std::numeric_limits<std::int32_t>::min());
    for (int i = 0; i < 1000; ++i) {
        const int d = generator.IntInRange(1, 6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
    }
}

TEST(DieGenerator, EveryFaceComesUpAboutEqually) {
    std::array<int, 7> counts{};
    for (std::uint32_t seed = 0; seed < 60000; ++seed)
        ++counts[RollDie(seed)];
    // Each face is expected 10000 times in 60000 seeds, with 10% allowed either way.
    for (int face = 1; face <= 6; ++face) {
        EXPECT_GT(counts[face], 9000) << face;
        EXPECT_LT(counts[face], 11000) << face;
    }
}

}  // namespace
}  // namespace tarko
