// The computer player: a fixed rating of the seat's four possible moves, no look-ahead, no chance.
#pragma once

#include "rules/board.h"

#include <array>

namespace tarko {

// The computer's move scores, from a move it cannot make to the best.
inline constexpr int kCannotMove = 0;
inline constexpr int kOntoOtherEntry = 1;  // ends on another seat's entry hole
inline constexpr int kAnyMove = 2;
inline constexpr int kCapture = 4;           // also a marble leaving the start area
inline constexpr int kLeaveWithCapture = 5;  // a marble leaving the start area onto an opponent
inline constexpr int kReachHome = 6;         // also leaving the center hole with a 1
inline constexpr int kBestScore = 7;         // clearing the entry hole can add up to this

/// The move score 0 to 7 of each of seat s's marbles 4 s + k for `dieValue`; 0 when it cannot move.
std::array<int, kMarblesPerSeat> RateComputerMoves(const Board& board, int seat, int dieValue);

/// The marble 4 s + k that seat s moves with `dieValue`: the first with the highest move score, or
/// 4 s when no marble can move. Changes nothing.
int ChooseComputerMarble(const Board& board, int seat, int dieValue);

}  // namespace tarko
