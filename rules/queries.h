// Small questions about the marble table asked by the turn cycle, the moves and the computer.
#pragma once

#include "rules/board.h"

namespace tarko {

/// True when marble m sits on one of the start-area holes 0 to 15.
bool IsInStartArea(const Board& board, int m);

/// The marble of m's seat that leaves the start area first (on the lowest start hole), or 16.
int FirstWaitingMarble(const Board& board, int m);

/// The start hole to which marble m returns when captured: the outermost free one.
int FreeStartHole(const Board& board, int m);

/// The seat of the first marble (in seat order) on `rect`, or 4 when the hole is empty.
int SeatAtHole(const Board& board, const Rect& rect);

/// True when a marble of a seat other than `seat` stands on `rect`.
bool HasOpponentOn(const Board& board, int seat, const Rect& rect);

/// True when all four of the seat's marbles are on home-row holes.
bool HasSeatWon(const Board& board, int seat);

}  // namespace tarko
