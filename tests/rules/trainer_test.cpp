/*
 * Trains small networks from scratch and checks that training improves play and is repeatable for
 * a given seed.
 */
#include <gtest/gtest.h>

#include "tools/train/td_trainer.h"

namespace tarko::train {
namespace {

TEST(Trainer, AShortRunFromItsSeedClearlyBeatsARandomMover) {
    // Four players, the network at seat 0 against three seats that pick any legal move: par is a
    // quarter of the games.
    constexpr std::int64_t kGames = 600;
    constexpr std::uint32_t kMatchSeed = 77;
    TrainOptions options;
    options.games = 4000;
    options.seed = 1;
    Trainer trainer(options);
    const std::int64_t untrained = PlayMatch(trainer.net(), Mover::Random, 4, kGames, kMatchSeed);
    trainer.TrainGames(0, options.games);
    // Same opponents, game count and match seed as before training, so the two win counts are
    // comparable.
    const std::int64_t trained = PlayMatch(trainer.net(), Mover::Random, 4, kGames, kMatchSeed);
    // The lower bound must exceed one half, so more than 300 wins are needed where par is 150.
    EXPECT_GT(WilsonInterval(trained, kGames)[0], 0.5) << trained << " of " << kGames;
    EXPECT_GT(trained, untrained + kGames / 10) << untrained << " before training";
}

TEST(Trainer, TheSameSeedGivesTheSameWeights) {
    const auto weightsAfter = [](std::uint32_t seed) {
        TrainOptions options;
        options.games = 300;
        options.seed = seed;
        Trainer trainer(options);
        trainer.TrainGames(0, options.games);
        return trainer.net().weights();
    };
    const std::vector<float> first = weightsAfter(5);
    EXPECT_EQ(weightsAfter(5), first);
    // Guards against a trainer that ignores its seed, which would pass the equality check.
    EXPECT_NE(weightsAfter(6), first);
}

}  // namespace
}  // namespace tarko::train
