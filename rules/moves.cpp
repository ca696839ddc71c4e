// Move rules: one step ahead, and where a whole move of the die value ends.
#include "rules/moves.h"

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
    for (const Marble& marble : board.marbles) {
        if (marble.seat == seat && marble.hole == rect)
            return true;
    }
    return false;
}

Rect NextHole(const Board& board, const Marble& marble) {
    const auto& holes = board.layout.holes;
    const SeatLandmarks& seat = LandmarksOf(marble.seat);
    const int n = HoleNumberOf(board.layout, marble.hole);

    if (n == kCenterHole)
        return holes[seat.centerExit];
    if (n == seat.homeEntrance)
        return holes[seat.firstHomeHole];

    int candidate = n + 1;
    if (n > kCenterHole) {
        if (candidate > seat.lastHomeHole)
            return kNone;
    } else if (n == kLastTrackHole) {
        candidate = kFirstTrackHole;  // the track is a ring
    }
    if (SeatHasMarbleOn(board, marble.seat, holes[candidate]))
        return kNone;
    return holes[candidate];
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

    Marble walker = marble;
    for (int step = 0; step < dieValue; ++step) {
        walker.hole = NextHole(board, walker);
        if (walker.hole.IsEmpty() || SeatHasMarbleOn(board, s, walker.hole))
            return kNone;
    }
    return walker.hole;
}

}  // namespace tarko
