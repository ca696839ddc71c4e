// Where a marble may go: one step ahead, and the destination of a whole move for a die value.
#pragma once

#include "rules/board.h"

namespace tarko {

/// The hole one step ahead of a marble (only its seat and hole are read), or the empty Rect when an
/// own marble blocks it or the home row ends.
Rect NextHole(const Board& board, const Marble& marble);

/// The destination of marble m for `dieValue`, or the empty Rect when it cannot move. A move whose
/// last step may enter the center hole reports the hole past the seat's gate.
Rect FindDestination(const Board& board, int m, int dieValue);

/// The hole past the gate when marble m's move of `dieValue` pips ends with a step from its center
/// gate and the center hole is open to its seat; else the empty Rect.
Rect CenterEntryTarget(const Board& board, int m, int dieValue);

/// Whether a marble of `seat` sits on `rect`.
bool SeatHasMarbleOn(const Board& board, int seat, const Rect& rect);

}  // namespace tarko
