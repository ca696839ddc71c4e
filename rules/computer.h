// The computer players' moves (listed, played, the next seat to roll) and Classic: a fixed rating
// of the seat's four possible moves, no look-ahead, no chance, and the move it makes from it.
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

/// A computer seat's move: the marble that goes (for a waiting marble the first one to leave) and,
/// when its last step may enter the center hole, whether it does.
struct ComputerMove {
    int marble = 0;
    bool takesCenter = false;
    friend bool operator==(const ComputerMove&, const ComputerMove&) = default;
};

/// Classic's answer to the center hole for marble m standing on its gate: it goes in unless an
/// opponent sits on the hole past the gate, to be captured there.
bool ClassicTakesCenter(const Board& board, int m);

/// Classic's move once its rating has chosen marble `rated`: a waiting marble replaced by the
/// first to leave, and ClassicTakesCenter.
ComputerMove ClassicMoveOf(const Board& board, int rated, int dieValue);

/// The move Classic makes: ChooseComputerMarble, a waiting marble replaced by the first to
/// leave, and ClassicTakesCenter. Only when the seat can move.
ComputerMove ClassicMove(const Board& board, int seat, int dieValue);

/// The moves a seat may make with `dieValue`, each marble once (the first waiting marble for the
/// start area) and a move onto the center gate twice (into the center hole and past it, when that
/// hole is free of the seat's marbles); the count.
inline constexpr int kMostComputerMoves = kMarblesPerSeat + 1;
int ListComputerMoves(const Board& board, int seat, int dieValue,
                      std::array<ComputerMove, kMostComputerMoves>& out);

/// Plays a move of ListComputerMoves on the board, without animation.
void ApplyComputerMove(Board& board, const ComputerMove& move, int dieValue);

/// The seat in play that rolls after `seat` when it has not rolled a 6.
int NextSeatInPlay(const Board& board, int seat);

}  // namespace tarko
