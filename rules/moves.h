// Where a marble may go: one step ahead, and the destination of a whole move for a die value.
#pragma once

#include "rules/board.h"

namespace tarko {

/// The hole one step ahead of a marble (only its seat and hole are read), or the empty Rect when an
/// own marble blocks it or the home row ends.
Rect NextHole(const Board& board, const Marble& marble);

inline constexpr int kNoHole = -1;

/// One step ahead from hole n for a seat with these landmarks, as a hole number or kNoHole;
/// `isOwn(hole)` tells whether one of the seat's marbles sits on a hole number.
template <typename IsOwn>
int StepFrom(const SeatLandmarks& marks, int n, IsOwn isOwn) {
    if (n == kCenterHole)
        return marks.centerExit;  // whoever sits there
    if (n == marks.homeEntrance)
        return marks.firstHomeHole;  // whoever sits there
    int candidate = n + 1;
    if (n > kCenterHole) {
        if (candidate > marks.lastHomeHole)
            return kNoHole;
    } else if (n == kLastTrackHole) {
        candidate = kFirstTrackHole;  // the track is a ring
    }
    return isOwn(candidate) ? kNoHole : candidate;
}

/// The number of the hole one step ahead of a marble of `seat` on hole n, or kNoHole; the same
/// step as NextHole, for walks that keep the hole number they have reached.
int NextHoleNumber(const Board& board, int seat, int n);

/// The destination of marble m for `dieValue`, or the empty Rect when it cannot move. A move whose
/// last step may enter the center hole reports the hole past the seat's gate.
Rect FindDestination(const Board& board, int m, int dieValue);

/// True when at least one of the seat's four marbles has a destination for `dieValue`.
bool CanSeatMove(const Board& board, int seat, int dieValue);

/// The hole past the gate when marble m's move of `dieValue` pips ends with a step from its center
/// gate and the center hole is open to its seat; else the empty Rect.
Rect CenterEntryTarget(const Board& board, int m, int dieValue);

/// Whether marble m's move of `dieValue` pips ends with a step from its gate that may enter the
/// center hole (the game then asks the seat).
bool OffersCenter(const Board& board, int m, int dieValue);

/// Puts marble m on `destination` at once and sends a marble of another seat found there back to
/// its start area (FreeStartHole): a move's outcome without its animation.
void MakeMove(Board& board, int m, const Rect& destination);

/// Whether a marble of `seat` sits on `rect`.
bool SeatHasMarbleOn(const Board& board, int seat, const Rect& rect);

}  // namespace tarko
