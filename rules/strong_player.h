// The Strong computer player: an expectimax over the die's six faces that looks a fixed number of
// rolls ahead, predicting every other seat with Classic's rule move for move (so every roll of an
// opponent that could land on one of its marbles is played out), and rates the positions it
// reaches by the race each seat still has to run.
#pragma once

#include "rules/board.h"
#include "rules/computer.h"

namespace tarko {

/// Rolls Strong looks ahead past its own move: one roll of each other seat, and in a game of two
/// also its own next roll and what follows.
int StrongHorizon(int playerCount);

/// Strong's move for `seat`, which has rolled `dieValue` and can move: the move with the highest
/// expected rating after StrongHorizon rolls, the first such in marble order on a tie. The same
/// board and die always give the same move; nothing is changed.
ComputerMove StrongMove(const Board& board, int seat, int dieValue);

/// The rating of a board for `seat`: its race (pips run, the center hole's shortcut less the wait
/// for a 1, marbles home, marbles still waiting) less the mean race of the other seats in play; a
/// won board rates a large constant. Higher is better.
double RateForStrong(const Board& board, int seat);

}  // namespace tarko
