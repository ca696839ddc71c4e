// The computer's four skills and the move each one makes: Easy, Classic (the fixed rating of
// computer.h), Strong (a look-ahead over the die, strong_player.h) and Expert (a learned rating
// under a look-ahead, expert_player.h).
#pragma once

#include "rules/board.h"
#include "rules/computer.h"

namespace tarko {

enum class Skill : int { Easy = 0, Classic = 1, Strong = 2, Expert = 3 };

inline constexpr int kSkillCount = 4;

/// Easy's move: a choice among the movable marbles, drawn from a hash of the position and the die
/// with weights that favour the moves Classic rates lowest; Classic's center answer.
/// Deterministic for a board and die. Only when the seat can move.
ComputerMove EasyMove(const Board& board, int seat, int dieValue);

/// The move of a seat of `skill` that has rolled `dieValue` and can move.
ComputerMove ChooseComputerMove(const Board& board, int seat, int dieValue, Skill skill);

}  // namespace tarko
