// The die: a person's roll request and the roll tick that ends every roll, its face from the
// game's die source.
#include "game/game.h"
#include "rules/moves.h"

namespace tarko {

void Game::RollRequested() {
    state_.dieShown = 0;
    Show(&BoardView::RepaintRollDie);
    pacing_.StartTimer(TimerId::Roll, kPersonRollMs);
}

void Game::RollTick() {
    const int seat = state_.currentSeat;
    state_.dieValue = die_.NextFace();
    state_.dieShown = 1;
    if (state_.settings.soundOn == 1) {
        PlaySound(Sound::Roll, true);  // the die face appears once the rattle has ended
    }
    EnableRollDie(false);
    Show(&BoardView::RepaintRollDie);
    Tell(&GameEvents::Rolled, seat, state_.dieValue);

    if (CanSeatMove(state_.board, seat, state_.dieValue)) {
        if (IsHuman(seat)) {
            state_.awaitingPick = 1;
            OfferFirstPick();
            ReachTurnBoundary();
        } else {
            PlayComputerTurn();
        }
        return;
    }
    if (state_.dieValue == 6) {
        state_.extraRoll = 1;
        StartNextTurn(seat);  // the same seat rolls again
        ReachTurnBoundary();
        return;
    }
    Tell(&GameEvents::Passed, seat);
    state_.extraRoll = 0;
    AdvanceSeat();
    SetStatus({Phrase::CannotMove, state_.settings.playerName[seat],
               state_.settings.playerName[state_.currentSeat]});
    StartNextTurn(state_.currentSeat);
    ReachTurnBoundary();
}

}  // namespace tarko
