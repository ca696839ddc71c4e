// The end of a game: the seat that has just moved is tested for a win, which is announced with
// the offer of another game.
#include "game/game.h"
#include "rules/queries.h"

namespace tarko {

bool Game::CheckGameOver(int seat) {
    if (!HasSeatWon(state_.board, seat)) {
        return false;
    }
    state_.gameInProgress = 0;
    events_->Won(seat);
    std::string message = state_.settings.playerName[seat];
    message += IsHuman(seat) ? kPersonWins : kComputerWins;
    if (host_.AskYesNo(message, MessageIcon::Question)) {
        OnNewGame();  // asks nothing: no game is in progress
    } else {
        SetStatus(kGameOverText);
    }
    return true;
}

}  // namespace tarko
