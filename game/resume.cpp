// Saving and resuming: the game as it stands at a turn boundary, and going on from a saved one.
#include "game/game.h"

namespace tarko {

SavedGame Game::Snapshot() const {
    const Settings& settings = state_.settings;
    SavedGame saved;
    saved.scale = settings.scale;
    saved.playerCount = settings.playerCount;
    saved.currentSeat = state_.currentSeat;
    saved.firstSeat = state_.firstSeat;
    saved.extraRoll = extraRoll_;
    saved.dieValue = state_.dieValue;
    saved.dieShown = state_.dieShown;
    saved.awaitingPick = state_.awaitingPick;
    for (int s = 0; s < kSeatCount; ++s) {
        SavedSeat& seat = saved.seats[static_cast<std::size_t>(s)];
        seat.name = settings.playerName[s];
        seat.colour = state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat)].colour;
        seat.isHuman = settings.isHuman[s];
        seat.skill = settings.skill[s];
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            seat.holes[static_cast<std::size_t>(k)] = HoleNumberOf(
                state_.board.layout,
                state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat + k)].hole);
        }
    }
    return saved;
}

void Game::ReachTurnBoundary() {
    resumePoint_ = Snapshot();
    events_->TurnBoundary(resumePoint_);
}

std::optional<SavedGame> Game::CaptureGame() const {
    if (state_.gameInProgress == 0) {
        return std::nullopt;
    }
    return unsettled_ > 0 ? resumePoint_ : Snapshot();
}

void Game::ResumeGame(const SavedGame& saved) {
    Settings& settings = state_.settings;
    settings.playerCount = saved.playerCount;
    for (int s = 0; s < kSeatCount; ++s) {
        const SavedSeat& seat = saved.seats[static_cast<std::size_t>(s)];
        settings.playerName[s] = seat.name;
        settings.isHuman[s] = seat.isHuman;
        settings.skill[s] = seat.skill;
    }
    seatsFromSave_ = true;
    state_.board = SavedBoard(saved, settings.scale);
    state_.welcomeShown = 0;
    host_.StopTimer(TimerId::Welcome);
    state_.currentSeat = saved.currentSeat;
    state_.firstSeat = saved.firstSeat;
    state_.dieValue = saved.dieValue;
    state_.dieShown = saved.dieShown;
    state_.awaitingPick = saved.awaitingPick;
    extraRoll_ = saved.extraRoll;
    state_.gameInProgress = 1;
    state_.statusText = TurnText(state_.currentSeat);
    resumePoint_ = Snapshot();
    host_.RepaintAll();
    host_.RepaintRollDie();
    if (state_.awaitingPick == 1 || !IsHuman(state_.currentSeat)) {
        EnableRollDie(false);
    }
    if (state_.awaitingPick == 0) {
        StartNextTurn(state_.currentSeat);
    }
}

void Game::ReportUnreadableSavedGame() {
    state_.statusText = kSavedGameUnreadable;
}

}  // namespace tarko
