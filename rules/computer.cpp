// The computer player's rating: seven passes over the seat's four marbles, then the choice and
// Classic's move as the game makes it.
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

using Scores = std::array<int, kMarblesPerSeat>;
using Destinations = std::array<Rect, kMarblesPerSeat>;

// Passes 1 to 3: movable, reaching home, capturing.
void RateMoves(const Board& board, int seat, int dieValue, Scores& score,
               Destinations& destination) {
    const int base = kMarblesPerSeat * seat;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        destination[k] = FindDestination(board, base + k, dieValue);
        score[k] = destination[k].IsEmpty() ? kCannotMove : kAnyMove;
    }
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] != kCannotMove && IsHomeRowHole(board, destination[k]) &&
            !IsHomeRowHole(board, board.marbles[base + k].hole)) {
            score[k] = kReachHome;
        }
    }
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] != kCannotMove && HasOpponentOn(board, seat, destination[k]))
            score[k] = kCapture;
    }
}

// Pass 4: a marble on the entry hole gains one for each marble still waiting behind it. True
// when any did.
bool RateClearingTheEntry(const Board& board, int seat, Scores& score) {
    const int base = kMarblesPerSeat * seat;
    const Rect& entry = board.layout.holes[LandmarksOf(seat).entryHole];
    bool waitingBonus = false;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] == kCannotMove || board.marbles[base + k].hole != entry) {
            continue;
        }
        for (int i = base; i < base + kMarblesPerSeat; ++i) {
            if (IsStartAreaHole(board, board.marbles[i].hole)) {
                ++score[k];
                waitingBonus = true;
            }
        }
    }
    return waitingBonus;
}

// Pass 5: one more for a marble whose way home is clear.
void RateClearRoutes(const Board& board, int seat, Scores& score) {
    const int base = kMarblesPerSeat * seat;
    const int target = RouteTarget(board, seat);
    std::array<int, kMarblesPerSeat> at{};
    std::bitset<kHoleCount> ownHoles;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        at[k] = HoleNumberOf(board.layout, board.marbles[base + k].hole);
        ownHoles.set(at[k]);
    }
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] >= kOntoOtherEntry && score[k] < kReachHome &&
            HasClearRoute(LandmarksOf(seat), ownHoles, at[k], target))
            ++score[k];
    }
}

// Pass 6: leaving the start area, and leaving the center hole with a 1.
void RateLeaving(const Board& board, int seat, int dieValue, Scores& score) {
    if (dieValue != 1 && dieValue != 6) {
        return;
    }
    const int base = kMarblesPerSeat * seat;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] <= kCannotMove)
            continue;
        if (IsStartAreaHole(board, board.marbles[base + k].hole)) {
            score[k] = score[k] == kCapture ? kLeaveWithCapture : kCapture;
        }
        if (dieValue == 1 && board.marbles[base + k].hole == board.layout.holes[kCenterHole]) {
            score[k] = kReachHome;
        }
    }
}

// Pass 7: never park on another seat's entry hole when anything else will do.
void RateOtherEntries(const Board& board, int seat, const Destinations& destination,
                      Scores& score) {
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (score[k] <= kOntoOtherEntry)
            continue;
        for (int other = 0; other < kSeatCount; ++other) {
            if (other != seat &&
                destination[k] == board.layout.holes[LandmarksOf(other).entryHole]) {
                score[k] = kOntoOtherEntry;
            }
        }
    }
}

int LeavingMarble(const Board& board, int m) {
    return IsInStartArea(board, m) ? FirstWaitingMarble(board, m) : m;
}

}  // namespace

std::array<int, kMarblesPerSeat> RateComputerMoves(const Board& board, int seat, int dieValue) {
    Scores score{};
    Destinations destination{};
    RateMoves(board, seat, dieValue, score, destination);
    if (!RateClearingTheEntry(board, seat, score)) {
        RateClearRoutes(board, seat, score);
    }
    RateLeaving(board, seat, dieValue, score);
    RateOtherEntries(board, seat, destination, score);
    return score;
}

int ChooseComputerMarble(const Board& board, int seat, int dieValue) {
    const int base = kMarblesPerSeat * seat;
    const std::array<int, kMarblesPerSeat> score = RateComputerMoves(board, seat, dieValue);
    // The first marble with the highest score.
    for (int level = kBestScore; level > kCannotMove; --level) {
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            if (score[k] == level)
                return base + k;
        }
    }
    return base;
}

bool ClassicTakesCenter(const Board& board, int m) {
    const int seat = m / kMarblesPerSeat;
    return !HasOpponentOn(board, seat, board.layout.holes[LandmarksOf(seat).pastGate]);
}

ComputerMove ClassicMoveOf(const Board& board, int rated, int dieValue) {
    const int m = LeavingMarble(board, rated);
    return {m, OffersCenter(board, m, dieValue) && ClassicTakesCenter(board, m)};
}

ComputerMove ClassicMove(const Board& board, int seat, int dieValue) {
    return ClassicMoveOf(board, ChooseComputerMarble(board, seat, dieValue), dieValue);
}

int NextSeatInPlay(const Board& board, int seat) {
    for (int i = 1; i <= kSeatCount; ++i) {
        const int next = (seat + i) % kSeatCount;
        if (board.marbles[kMarblesPerSeat * next].inPlay != 0)
            return next;
    }
    return seat;
}

int ListComputerMoves(const Board& board, int seat, int dieValue,
                      std::array<ComputerMove, kMostComputerMoves>& out) {
    int count = 0;
    bool waitingListed = false;
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        int m = kMarblesPerSeat * seat + k;
        if (FindDestination(board, m, dieValue).IsEmpty())
            continue;
        if (IsInStartArea(board, m)) {
            // Every waiting marble makes the same move: the first to leave goes.
            if (waitingListed)
                continue;
            waitingListed = true;
            m = FirstWaitingMarble(board, m);
        }
        if (OffersCenter(board, m, dieValue)) {
            out[count++] = {m, true};
            const Rect& pastGate = board.layout.holes[LandmarksOf(seat).pastGate];
            if (!SeatHasMarbleOn(board, seat, pastGate))
                out[count++] = {m, false};
        } else {
            out[count++] = {m, false};
        }
    }
    return count;
}

void ApplyComputerMove(Board& board, const ComputerMove& move, int dieValue) {
    const Rect destination = move.takesCenter ? board.layout.holes[kCenterHole]
                                              : FindDestination(board, move.marble, dieValue);
    MakeMove(board, move.marble, destination);
}

}  // namespace tarko
