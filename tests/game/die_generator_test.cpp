#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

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

TEST(DieGenerator, RegeneratesAfterAllWordsAreUsed) {
    DieGenerator a;
    DieGenerator b;
    a.Seed(7);
    b.Seed(7);
    for (int i = 0; i < 3 * DieGenerator::kWords; ++i)
        ASSERT_EQ(a.Next(), b.Next());
    // Reseeding starts the sequence over.
    a.Seed(7);
    DieGenerator c;
    c.Seed(7);
    EXPECT_EQ(a.Next(), c.Next());
}

TEST(DieGenerator, IntInRangeEdges) {
    DieGenerator generator;
    generator.Seed(99);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(generator.IntInRange(5, 5), 5);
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
    for (int face = 1; face <= 6; ++face) {
        EXPECT_GT(counts[face], 9000) << face;
        EXPECT_LT(counts[face], 11000) << face;
    }
}

}  // namespace
}  // namespace tarko
