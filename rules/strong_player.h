// The Strong computer player: an expectimax over the die's six faces that looks a fixed number of
// rolls ahead, predicting every other seat with Classic's rule, and rates the positions it
// reaches by the race each seat still has to run and the marbles that stand within reach.
#pragma once

#include "rules/board.h"
#include "rules/skills.h"

namespace tarko {

/// Rolls Strong looks ahead past its own move: in a game of two the opponent's roll and its own
/// next one; with more seats none, the rating's safety term standing for the round.
int StrongHorizon(int playerCount);

/// Strong's move for `seat`, which has rolled `dieValue` and can move: the move with the highest
/// expected rating after StrongHorizon rolls, the first such in marble order on a tie. The same
/// board and die always give the same move; nothing is changed.
ComputerMove StrongMove(const Board& board, int seat, int dieValue);

/// The rating of a board for `seat`: its race (pips run, the center hole's shortcut, marbles
/// home, marbles still waiting) less what its marbles within reach of another seat's next roll
/// stand to lose, minus the mean of the same for the other seats in play; a won board rates a
/// large constant. Higher is better.
double RateForStrong(const Board& board, int seat);

}  // namespace tarko
