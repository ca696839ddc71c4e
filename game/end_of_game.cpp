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
    Tell(&GameEvents::Won, seat);
    std::string message = state_.settings.playerName[seat];
    message += IsHuman(seat) ? kPersonWins : kComputerWins;
    if (questions_.AskYesNo(message, MessageIcon::Question)) {
        Apply(NewGameInput{NewGameOptions()});
    } else {
        SetStatus(kGameOverText);
    }
    return true;
}

}  // namespace tarko
