// Move rules: one step ahead, and where a whole move of the die value ends.
#include "rules/moves.h"

#include "rules/queries.h"

namespace tarko {
namespace {

constexpr Rect kNone{};

int SeatOf(int m) {
    return m / kMarblesPerSeat;
}

bool IsStartHole(int n) {
    return n < kStartHoleCount;
}

}  // namespace

bool SeatHasMarbleOn(const Board& board, int seat, const Rect& rect) {
    // A seat's marbles are always its own four entries of the table.
    for (int m = kMarblesPerSeat * seat; m < kMarblesPerSeat * (seat + 1); ++m) {
        if (board.marbles[m].hole == rect)
            return true;
    }
    return false;
}

int NextHoleNumber(const Board& board, int seat, int n) {
    return StepFrom(LandmarksOf(seat), n, [&](int hole) {
        return SeatHasMarbleOn(board, seat, board.layout.holes[hole]);
    });
}

Rect NextHole(const Board& board, const Marble& marble) {
    const int next = NextHoleNumber(board, marble.seat, HoleNumberOf(board.layout, marble.hole));
    return next == kNoHole ? kNone : board.layout.holes[next];
}

Rect CenterEntryTarget(const Board& board, int m, int dieValue) {
    const auto& holes = board.layout.holes;
    const int s = SeatOf(m);
    const SeatLandmarks& seat = LandmarksOf(s);

    if (SeatHasMarbleOn(board, s, holes[kCenterHole]))
        return kNone;
    if (dieValue < 1 || dieValue > 6)
        return kNone;
    const int from = seat.centerGate + 1 - dieValue;
    if (board.marbles[m].hole != holes[from])
        return kNone;
    // The holes after the marble up to and including the gate must be free of own marbles.
    for (int n = from + 1; n <= seat.centerGate; ++n) {
        if (SeatHasMarbleOn(board, s, holes[n]))
            return kNone;
    }
    // An own marble past the gate is not tested: the move then ends in the center hole.
    return holes[seat.pastGate];
}

bool OffersCenter(const Board& board, int m, int dieValue) {
    return !CenterEntryTarget(board, m, dieValue).IsEmpty();
}

Rect FindDestination(const Board& board, int m, int dieValue) {
    const auto& holes = board.layout.holes;
    const Marble& marble = board.marbles[m];
    const int s = SeatOf(m);
    const SeatLandmarks& seat = LandmarksOf(s);
    const int n = HoleNumberOf(board.layout, marble.hole);

    if (marble.hole == holes[seat.lastHomeHole])
        return kNone;

    if (IsStartHole(n)) {
        if (dieValue != 1 && dieValue != 6)
            return kNone;
        if (SeatHasMarbleOn(board, s, holes[seat.entryHole]))
            return kNone;
        return holes[seat.entryHole];
    }

    if (n == kCenterHole) {
        if (dieValue != 1)
            return kNone;
        if (SeatHasMarbleOn(board, s, holes[seat.centerExit]))
            return kNone;
        return holes[seat.centerExit];
    }

    const Rect center = CenterEntryTarget(board, m, dieValue);
    if (!center.IsEmpty())
        return center;

    int reached = n;
    for (int step = 0; step < dieValue; ++step) {
        reached = NextHoleNumber(board, s, reached);
        if (reached == kNoHole || SeatHasMarbleOn(board, s, holes[reached]))
            return kNone;
    }
    return holes[reached];
}

bool CanSeatMove(const Board& board, int seat, int dieValue) {
    bool any = false;
    // All four are asked, in order, whatever the first answers.
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (!FindDestination(board, kMarblesPerSeat * seat + k, dieValue).IsEmpty())
            any = true;
    }
    return any;
}

void MakeMove(Board& board, int m, const Rect& destination) {
    board.marbles[m].hole = destination;
    // A move never ends on its own seat's marble, so whoever is found here is an opponent.
    for (int v = 0; v < kMarbleCount; ++v) {
        if (v != m && board.marbles[v].hole == destination) {
            board.marbles[v].hole = board.layout.holes[FreeStartHole(board, v)];
            return;
        }
    }
}

}  // namespace tarko
