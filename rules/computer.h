// The computer player: a fixed rating of the seat's four possible moves, no look-ahead, no chance.
#pragma once

#include "rules/board.h"

#include <array>

namespace tarko {

/// The move score 0 to 7 of each of seat s's marbles 4 s + k for `dieValue`; 0 when it cannot move.
std::array<int, kMarblesPerSeat> RateComputerMoves(const Board& board, int seat, int dieValue);

/// The marble 4 s + k that seat s moves with `dieValue`: the first with the highest move score, or
/// 4 s when no marble can move. Changes nothing.
int ChooseComputerMarble(const Board& board, int seat, int dieValue);

}  // namespace tarko
