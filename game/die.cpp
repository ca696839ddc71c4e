// The die: a person's Roll Die command and the roll tick that ends every roll.
#include "game/die_generator.h"
#include "game/game.h"
#include "rules/moves.h"

namespace tarko {

void Game::OnRollDie() {
    // Refused while the button is disabled: a person who has rolled may not roll again before
    // picking a marble.
    if (state_.gameInProgress != 1 || !IsHuman(state_.currentSeat) || state_.rollDieEnabled == 0) {
        return;
    }
    state_.dieShown = 0;
    host_.RepaintRollDie();
    host_.StartTimer(TimerId::Roll, kPersonRollMs);
}

void Game::RollTick() {
    const int seat = state_.currentSeat;
    state_.dieValue = RollDie(host_.DieSeed());
    state_.dieShown = 1;
    if (state_.settings.soundOn == 1) {
        host_.PlaySound(Sound::Roll, true);  // the die face appears once the rattle has ended
    }
    EnableRollDie(false);
    host_.RepaintRollDie();
    events_->Rolled(seat, state_.dieValue);

    if (CanSeatMove(state_.board, seat, state_.dieValue)) {
        if (IsHuman(seat)) {
            state_.awaitingPick = 1;
            OfferSinglePick();
            ReachTurnBoundary();
        } else {
            PlayComputerTurn();
        }
        return;
    }
    if (state_.dieValue == 6) {
        extraRoll_ = 1;
        StartNextTurn(seat);  // the same seat rolls again
        ReachTurnBoundary();
        return;
    }
    events_->Passed(seat);
    extraRoll_ = 0;
    AdvanceSeat();
    SetStatus(CannotMoveText(seat, state_.currentSeat));
    StartNextTurn(state_.currentSeat);
    ReachTurnBoundary();
}

}  // namespace tarko
