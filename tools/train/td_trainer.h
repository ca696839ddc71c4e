// Self-play by temporal-difference learning for Expert's network: games between seats that move
// by the network's rating of each move's outcome, every seat learning from its own moves towards
// its λ-return, and matches that measure the network against other computer players.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "rules/expert_net.h"

namespace tarko::train {

struct TrainOptions {
    std::int64_t games = 200000;
    std::uint32_t seed = 1;
    float rate = 0.1F;      // the learning rate at the start
    float endRate = 0.02F;  // the learning rate at the end, reached in a straight line
    float lambda = 0.7F;
    /// One game in this many puts the network in one seat against Classic in the others (only
    /// that seat learns); the rest are self-play. 0: self-play only.
    int classicEvery = 4;
};

/// How a seat picks its move in a match.
enum class Mover { Net, Classic, Strong, Random };

/// The die, the game loop and the learning, all from one seed.
class Trainer {
public:
    explicit Trainer(const TrainOptions& options);

    /// A network with small random weights from the seed.
    ExpertNet& net() { return net_; }

    /// Plays and learns from games `from` to `to` (counted from 0) of the run.
    void TrainGames(std::int64_t from, std::int64_t to);

private:
    TrainOptions options_;
    ExpertNet net_;
    std::mt19937 die_;
};

/// Plays `games` games of `players` players with the network (picking its best-rated move) at
/// seat 0 and `others` at the other seats, the first seat taking turns, on a die seeded with
/// `seed`; the network's wins.
std::int64_t PlayMatch(const ExpertNet& net, Mover others, int players, std::int64_t games,
                       std::uint32_t seed);

/// The 95 % Wilson interval of `wins` in `games`, as two fractions.
std::array<double, 2> WilsonInterval(std::int64_t wins, std::int64_t games);

}  // namespace tarko::train
