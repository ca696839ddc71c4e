// The computer player: a fixed rating of the seat's four possible moves, no look-ahead, no chance.
#pragma once

#include "rules/board.h"

namespace tarko {

/// The marble 4 s + k that seat s moves with `dieValue`: the first with the highest move score, or
/// 4 s when no marble can move. Changes nothing.
int ChooseComputerMarble(const Board& board, int seat, int dieValue);

}  // namespace tarko
