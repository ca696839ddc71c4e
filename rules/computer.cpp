// The computer player's rating: seven passes over the seat's four marbles, then the choice.
#include "rules/computer.h"

#include <bitset>

#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {
namespace {

// Whether `rect` is one of the holes first to last.
bool IsOnHoleIn(const Board& board, const Rect& rect, int first, int last) {
    const int n = HoleNumberOf(board.layout, rect);
    return n >= first && n <= last && board.layout.holes[n] == rect;
}

bool IsHomeRowHole(const Board& board, const Rect& rect) {
    return IsOnHoleIn(board, rect, kFirstHomeHole, kHoleCount - 1);
}

bool IsStartAreaHole(const Board& board, const Rect& rect) {
    return IsOnHoleIn(board, rect, 0, kStartHoleCount - 1);
}

// The home hole a clear route aims at: the innermost one not yet taken by the seat, never further
// out than the first.
int RouteTarget(const Board& board, int seat) {
    const SeatLandmarks& marks = LandmarksOf(seat);
    int target = marks.lastHomeHole;
    while (target > marks.firstHomeHole + 1 &&
           SeatAtHole(board, board.layout.holes[target]) == seat) {
        --target;
    }
    if (target == marks.firstHomeHole + 1 &&
        SeatAtHole(board, board.layout.holes[target]) == seat) {
        target = marks.firstHomeHole;
    }
    return target;
}

// Walks a copy of the marble ahead, ignoring the die, until it reaches the target or is blocked.
bool HasClearRoute(const SeatLandmarks& marks, const std::bitset<kHoleCount>& ownHoles, int from,
                   int target) {
    // No walk is longer than start hole to home row; the bound only guards a malformed board.
    constexpr int kLongestWalk = kHoleCount;
    int reached = from;
    for (int step = 0; step < kLongestWalk; ++step) {
        reached = StepFrom(marks, reached, [&](int hole) { return ownHoles[hole]; });
        if (reached == kNoHole)
            return false;
        if (reached == target)
            return true;
    }
    return false;
}

}  // namespace

std::array<int, kMarblesPerSeat> RateComputerMoves(const Board& board, int seat, int dieValue) {
    const int base = kMarblesPerSeat * seat;
    const SeatLandmarks& marks = LandmarksOf(seat);
    std::array<int, kMarblesPerSeat> score{};
    std::array<Rect, kMarblesPerSeat> destination{};

    // 1. Movable.
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        destination[k] = FindDestination(board, base + k, dieValue);
        score[k] = destination[k].IsEmpty() ? 0 : 2;
    }
    // 2. Reaching home.
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] != 0 && IsHomeRowHole(board, destination[k]) &&
            !IsHomeRowHole(board, board.marbles[base + k].hole)) {
            score[k] = 6;
        }
    }
    // 3. Capturing.
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] != 0 && HasOpponentOn(board, seat, destination[k]))
            score[k] = 4;
    }
    // 4. Clearing the entry hole for the marbles still waiting.
    bool waitingBonus = false;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] == 0 || board.marbles[base + k].hole != board.layout.holes[marks.entryHole]) {
            continue;
        }
        for (int i = base; i < base + kMarblesPerSeat; ++i) {
            if (IsStartAreaHole(board, board.marbles[i].hole)) {
                ++score[k];
                waitingBonus = true;
            }
        }
    }
    // 5. Clear route home.
    if (!waitingBonus) {
        const int target = RouteTarget(board, seat);
        std::array<int, kMarblesPerSeat> at{};
        std::bitset<kHoleCount> ownHoles;
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            at[k] = HoleNumberOf(board.layout, board.marbles[base + k].hole);
            ownHoles.set(at[k]);
        }
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            if (score[k] >= 1 && score[k] <= 5 && HasClearRoute(marks, ownHoles, at[k], target))
                ++score[k];
        }
    }
    // 6. Leaving the start area, and leaving the center hole with a 1.
    if (dieValue == 1 || dieValue == 6) {
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            if (score[k] <= 0)
                continue;
            if (IsStartAreaHole(board, board.marbles[base + k].hole)) {
                score[k] = score[k] == 4 ? 5 : 4;
            }
            if (dieValue == 1 && board.marbles[base + k].hole == board.layout.holes[kCenterHole]) {
                score[k] = 6;
            }
        }
    }
    // 7. Never park on another seat's entry hole when anything else will do.
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] <= 1)
            continue;
        for (int other = 0; other < kSeatCount; ++other) {
            if (other != seat &&
                destination[k] == board.layout.holes[LandmarksOf(other).entryHole]) {
                score[k] = 1;
            }
        }
    }
    return score;
}

int ChooseComputerMarble(const Board& board, int seat, int dieValue) {
    const int base = kMarblesPerSeat * seat;
    const std::array<int, kMarblesPerSeat> score = RateComputerMoves(board, seat, dieValue);
    // The first marble with the highest score.
    for (int level = 7; level >= 1; --level) {
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            if (score[k] == level)
                return base + k;
        }
    }
    return base;
}

}  // namespace tarko
