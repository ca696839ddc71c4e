// The Expert computer player: the learned network of expert_net.h rates the positions a short
// expectimax over the die reaches; every other seat is predicted to make the move the network
// rates best for that seat.
#pragma once

#include "rules/board.h"
#include "rules/computer.h"
#include "rules/expert_net.h"

namespace tarko {

/// Rolls Expert looks ahead past its own move: the next seat's and the one after it (its own
/// again after a 6, or in a game of two).
inline constexpr int kExpertRolls = 2;

/// The move of `net` for `seat`, which has rolled `dieValue` and can move, looking `rolls` rolls
/// ahead past its own move: the move with the highest expected rating, the first such in marble
/// order on a tie. The same board and die always give the same move; nothing is changed.
ComputerMove ExpertMoveWith(const ExpertNet& net, const Board& board, int seat, int dieValue,
                            int rolls);

/// Expert's move: ExpertMoveWith the built-in network and kExpertRolls.
ComputerMove ExpertMove(const Board& board, int seat, int dieValue);

}  // namespace tarko
