// The tests' way into a game: the state to arrange a position in, and the steps of a move that a
// test drives one by one. Only tests include this.
#pragma once

#include "game/game.h"

namespace tarko {

class GameTestAccess {
public:
    static GameState& State(Game& game) { return game.state_; }
    static void MoveMarble(Game& game, int m, const Rect& destination) {
        game.MoveMarble(m, destination);
    }
    static void AdvanceSeat(Game& game) { game.AdvanceSeat(); }
    static void RescaleBoard(Game& game) { game.RescaleBoard(); }
};

}  // namespace tarko
