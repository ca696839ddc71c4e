// The computer's three skills and the move each one makes: Easy, Classic (the fixed rating of
// computer.h) and Strong (a look-ahead over the die, strong_player.h).
#pragma once

#include "rules/board.h"

namespace tarko {

enum class Skill : int { Easy = 0, Classic = 1, Strong = 2 };

inline constexpr int kSkillCount = 3;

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

/// Whether marble m's move of `dieValue` pips ends with a step from its gate that may enter the
/// center hole (the game then asks the seat).
bool OffersCenter(const Board& board, int m, int dieValue);

/// Classic's move once its rating has chosen marble `rated`: a waiting marble replaced by the
/// first to leave, and ClassicTakesCenter.
ComputerMove ClassicMoveOf(const Board& board, int rated, int dieValue);

/// The move Classic makes: ChooseComputerMarble, a waiting marble replaced by the first to
/// leave, and ClassicTakesCenter. Only when the seat can move.
ComputerMove ClassicMove(const Board& board, int seat, int dieValue);

/// Easy's move: a choice among the movable marbles, drawn from a hash of the position and the die
/// with weights that favour the moves Classic rates lowest; Classic's center answer.
/// Deterministic for a board and die. Only when the seat can move.
ComputerMove EasyMove(const Board& board, int seat, int dieValue);

/// The move of a seat of `skill` that has rolled `dieValue` and can move.
ComputerMove ChooseComputerMove(const Board& board, int seat, int dieValue, Skill skill);

}  // namespace tarko
