// Easy's weighted choice, and the choice by skill.
#include "rules/skills.h"

#include <array>
#include <cstdint>

#include "rules/computer.h"
#include "rules/expert_player.h"
#include "rules/strong_player.h"

namespace tarko {
namespace {

// Easy's weight for a move Classic scores s (1 to 7): the lower the score, the likelier the move.
constexpr std::array<std::uint32_t, 8> kEasyWeight{0, 7, 6, 5, 4, 3, 2, 1};
// One move in this many is Classic's own choice, so that Easy still takes a good move now and
// then.
constexpr std::uint64_t kEasyClassicEvery = 4;

std::uint64_t Mix(std::uint64_t x) {
    // The finaliser of SplitMix64: every input bit reaches every output bit.
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

std::uint64_t PositionHash(const Board& board, int seat, int dieValue) {
    std::uint64_t h = Mix(static_cast<std::uint64_t>(seat * 8 + dieValue) + 0x9e3779b97f4a7c15ULL);
    for (const Marble& marble : board.marbles) {
        h = Mix(h ^ static_cast<std::uint64_t>(HoleNumberOf(board.layout, marble.hole)));
    }
    return h;
}

}  // namespace

ComputerMove EasyMove(const Board& board, int seat, int dieValue) {
    const std::array<int, kMarblesPerSeat> score = RateComputerMoves(board, seat, dieValue);
    std::uint32_t total = 0;
    for (const int s : score)
        total += kEasyWeight[s];
    if (total == 0)
        return ClassicMove(board, seat, dieValue);
    const std::uint64_t hash = PositionHash(board, seat, dieValue);
    if (hash % kEasyClassicEvery == 0)
        return ClassicMove(board, seat, dieValue);
    std::uint64_t pick = (hash / kEasyClassicEvery) % total;
    int k = 0;
    while (pick >= kEasyWeight[score[k]]) {
        pick -= kEasyWeight[score[k]];
        ++k;
    }
    return ClassicMoveOf(board, kMarblesPerSeat * seat + k, dieValue);
}

ComputerMove ChooseComputerMove(const Board& board, int seat, int dieValue, Skill skill) {
    switch (skill) {
        case Skill::Easy:
            return EasyMove(board, seat, dieValue);
        case Skill::Strong:
            return StrongMove(board, seat, dieValue);
        case Skill::Expert:
            return ExpertMove(board, seat, dieValue);
        case Skill::Classic:
            break;
    }
    return ClassicMove(board, seat, dieValue);
}

}  // namespace tarko
