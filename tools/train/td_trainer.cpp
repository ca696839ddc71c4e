// The trainer's game loop: the same moves the game makes (the rules' destinations, a 6 rolls
// again, a seat that cannot move passes), a die of its own.
#include "tools/train/td_trainer.h"

#include <cmath>
#include <vector>

#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"

namespace tarko::train {
namespace {

constexpr int kDieFaces = 6;
constexpr float kInitialSpread = 0.1F;
// A game that has not ended after this many rolls is left unfinished (none comes near it).
constexpr int kRollLimit = 20000;

int Roll(std::mt19937& die) {
    return 1 + static_cast<int>((die() >> 8) % kDieFaces);
}

// The board at the start of a game of `players`.
Board StartBoard(int players) {
    Board board;
    SetUpBoard(board, 1, players, {0, 1, 2, 3});
    return board;
}

int FirstSeatInPlay(int players, std::int64_t game) {
    int seat = 0;
    for (std::int64_t i = 0; i < game % players; ++i)
        seat = NextSeat(seat, players);
    return seat;
}

// The network's move: the one whose outcome it rates highest; a winning move at once. The
// inputs of the outcome chosen go to `chosen` (untouched for a winning move) with its rating.
ComputerMove NetMove(const ExpertNet& net, const Board& board, int seat, int dieValue,
                     ExpertInputs* chosen, float* rating) {
    std::array<ComputerMove, kMostComputerMoves> moves{};
    const int count = ListComputerMoves(board, seat, dieValue, moves);
    const int next = dieValue == kDieFaces ? seat : NextSeatInPlay(board, seat);
    int best = 0;
    float bestValue = -1.0F;
    ExpertInputs bestInputs;
    for (int i = 0; i < count; ++i) {
        Board after = board;
        ApplyComputerMove(after, moves[i], dieValue);
        if (HasSeatWon(after, seat))
            return moves[i];
        const ExpertInputs in = DescribeForExpert(after, seat, next);
        const float value = net.Evaluate(in);
        if (value > bestValue) {
            bestValue = value;
            best = i;
            bestInputs = in;
        }
    }
    if (chosen != nullptr) {
        *chosen = bestInputs;
        *rating = bestValue;
    }
    return moves[best];
}

ComputerMove RandomMove(const Board& board, int seat, int dieValue, std::mt19937& die) {
    std::array<ComputerMove, kMostComputerMoves> moves{};
    const int count = ListComputerMoves(board, seat, dieValue, moves);
    return moves[die() % static_cast<unsigned>(count)];
}

struct Step {
    ExpertInputs inputs;
    float rating = 0.0F;
};

// Plays one game; seats whose `learns` is set keep the outcomes they chose in `steps`. The
// winner, or kNoSeat for a game left unfinished.
int PlayGame(const ExpertNet& net, const std::array<Mover, kSeatCount>& movers, int players,
             int first, std::mt19937& die, std::array<std::vector<Step>, kSeatCount>* steps) {
    Board board = StartBoard(players);
    int seat = first;
    for (int roll = 0; roll < kRollLimit; ++roll) {
        const int dieValue = Roll(die);
        if (!CanSeatMove(board, seat, dieValue)) {
            if (dieValue != kDieFaces)
                seat = NextSeatInPlay(board, seat);
            continue;
        }
        ComputerMove move;
        switch (movers[seat]) {
            case Mover::Net: {
                Step step;
                step.rating = -1.0F;
                move = NetMove(net, board, seat, dieValue, &step.inputs, &step.rating);
                if (steps != nullptr && step.rating >= 0.0F)
                    (*steps)[seat].push_back(step);
                break;
            }
            case Mover::Classic:
                move = ClassicMove(board, seat, dieValue);
                break;
            case Mover::Strong:
                move = ChooseComputerMove(board, seat, dieValue, Skill::Strong);
                break;
            case Mover::Random:
                move = RandomMove(board, seat, dieValue, die);
                break;
        }
        ApplyComputerMove(board, move, dieValue);
        if (HasSeatWon(board, seat))
            return seat;
        if (dieValue != kDieFaces)
            seat = NextSeatInPlay(board, seat);
    }
    return kNoSeat;
}

}  // namespace

Trainer::Trainer(const TrainOptions& options) : options_(options), die_(options.seed) {
    std::mt19937 init(options.seed ^ 0x5eedU);
    std::vector<float> weights(kExpertWeightCount);
    for (float& w : weights) {
        const float unit = static_cast<float>(init() >> 8) / static_cast<float>(1U << 24);
        w = (2.0F * unit - 1.0F) * kInitialSpread;
    }
    net_ = ExpertNet(std::move(weights));
}

void Trainer::TrainGames(std::int64_t from, std::int64_t to) {
    for (std::int64_t game = from; game < to; ++game) {
        // Four players most of the time, three and two now and then.
        constexpr std::array<int, 5> kPlayers{4, 4, 4, 3, 2};
        const int players = kPlayers[game % static_cast<std::int64_t>(kPlayers.size())];
        std::array<Mover, kSeatCount> movers{Mover::Net, Mover::Net, Mover::Net, Mover::Net};
        if (options_.classicEvery > 0 && game % options_.classicEvery == 0) {
            const int netSeat = FirstSeatInPlay(players, game / options_.classicEvery);
            for (int s = 0; s < kSeatCount; ++s)
                movers[s] = s == netSeat ? Mover::Net : Mover::Classic;
        }
        std::array<std::vector<Step>, kSeatCount> steps;
        const int winner =
            PlayGame(net_, movers, players, FirstSeatInPlay(players, game), die_, &steps);
        const double progress = static_cast<double>(game) / static_cast<double>(options_.games);
        const float rate =
            options_.rate + static_cast<float>(progress) * (options_.endRate - options_.rate);
        for (int s = 0; s < kSeatCount; ++s) {
            std::vector<Step>& mine = steps[s];
            if (mine.empty() || winner == kNoSeat)
                continue;
            // The λ-return, from the game's outcome backwards: each outcome learns towards a
            // blend of the rating of the seat's next outcome and the returns after it.
            float target = winner == s ? 1.0F : 0.0F;
            for (std::size_t t = mine.size(); t-- > 0;) {
                net_.Learn(mine[t].inputs, target, rate);
                target = (1.0F - options_.lambda) * mine[t].rating + options_.lambda * target;
            }
        }
    }
}

std::int64_t PlayMatch(const ExpertNet& net, Mover others, int players, std::int64_t games,
                       std::uint32_t seed) {
    std::mt19937 die(seed);
    std::array<Mover, kSeatCount> movers{Mover::Net, others, others, others};
    std::int64_t wins = 0;
    for (std::int64_t game = 0; game < games; ++game) {
        if (PlayGame(net, movers, players, FirstSeatInPlay(players, game), die, nullptr) == 0)
            ++wins;
    }
    return wins;
}

std::array<double, 2> WilsonInterval(std::int64_t wins, std::int64_t games) {
    constexpr double kZ = 1.959964;  // the normal quantile of 97.5 %
    const double n = static_cast<double>(games);
    const double p = static_cast<double>(wins) / n;
    const double centre = (p + kZ * kZ / (2 * n)) / (1 + kZ * kZ / n);
    const double half = kZ / (1 + kZ * kZ / n) * std::sqrt(p * (1 - p) / n + kZ * kZ / (4 * n * n));
    return {centre - half, centre + half};
}

}  // namespace tarko::train
