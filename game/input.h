// Inputs as values: everything that changes a game from outside is one of these, applied by
// Game::Apply in one place. A person's mouse and keys, a recorded game played again and (later)
// another machine all produce them; the same inputs with the same die faces give the same game.
#pragma once

#include <optional>
#include <variant>

#include "game/saved_game.h"
#include "game/settings.h"

namespace tarko {

/// A new game with these seats: player count, names, persons or computers, skills and colours.
struct NewGameInput {
    Options options;
};

/// The current seat's person asks for a roll (Roll Die).
struct RollInput {};

/// The current seat's person picks `marble` to move with the die shown.
struct PickInput {
    int marble = 0;
};

/// The answer to "Go to the center hole?" for the move under way.
struct CenterHoleInput {
    bool takesCenter = false;
};

/// The options dialog's OK. `startNewGame` answers "Start a new game?" for a changed player count
/// during a game; without it the person is asked.
struct OptionsInput {
    Options options;
    std::optional<bool> startNewGame;
};

/// Go on with a saved game (one that IsSavedGamePlayable accepts).
struct ResumeInput {
    SavedGame game;
};

/// Who plays `seat` in the game under way changes from its next roll on: the computer at `skill`
/// takes it (`toComputer`: its machine has stayed away too long), or it is handed back to be played
/// as it was brought, by a person (`person`) or else by the computer at `skill`.
struct HandOverInput {
    int seat = 0;
    bool toComputer = true;
    int skill = 1;
    bool person = false;
};

using Input = std::variant<NewGameInput, RollInput, PickInput, CenterHoleInput, OptionsInput,
                           ResumeInput, HandOverInput>;

/// Why an input was refused; the game goes on unchanged.
enum class Refusal {
    NotNow,          // the game is not waiting for this input (out of turn, no roll or pick due)
    CannotMove,      // the picked marble has no move with the die shown
    NotCurrentSeat,  // the picked marble is not the current seat's
};

}  // namespace tarko
