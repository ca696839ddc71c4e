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
    const Phrase won = IsHuman(seat) ? Phrase::PersonWins : Phrase::ComputerWins;
    if (questions_.AskYesNo(Say({won, state_.settings.playerName[seat], {}}),
                            MessageIcon::Question)) {
        Apply(NewGameInput{NewGameOptions()});
    } else {
        SetStatus({Phrase::GameOver, {}, {}});
    }
    return true;
}

}  // namespace tarko
