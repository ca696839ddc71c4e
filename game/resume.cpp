// Saving and resuming: the game as it stands at a turn boundary, and going on from a saved one.
#include "game/game.h"

namespace tarko {

Game::RestPoint Game::CurrentRestPoint() const {
    RestPoint rest;
    for (int m = 0; m < kMarbleCount; ++m) {
        rest.holes[static_cast<std::size_t>(m)] = static_cast<std::int8_t>(HoleNumberOf(
            state_.board.layout, state_.board.marbles[static_cast<std::size_t>(m)].hole));
    }
    rest.playerCount = state_.settings.playerCount;
    rest.currentSeat = state_.currentSeat;
    rest.firstSeat = state_.firstSeat;
    rest.extraRoll = extraRoll_;
    rest.dieValue = state_.dieValue;
    rest.dieShown = state_.dieShown;
    rest.awaitingPick = state_.awaitingPick;
    return rest;
}

SavedGame Game::SavedFrom(const RestPoint& rest) const {
    const Settings& settings = state_.settings;
    SavedGame saved;
    saved.scale = settings.scale;
    saved.playerCount = rest.playerCount;
    saved.currentSeat = rest.currentSeat;
    saved.firstSeat = rest.firstSeat;
    saved.extraRoll = rest.extraRoll;
    saved.dieValue = rest.dieValue;
    saved.dieShown = rest.dieShown;
    saved.awaitingPick = rest.awaitingPick;
    for (int s = 0; s < kSeatCount; ++s) {
        SavedSeat& seat = saved.seats[static_cast<std::size_t>(s)];
        seat.name = settings.playerName[s];
        seat.colour = state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat)].colour;
        seat.isHuman = settings.isHuman[s];
        seat.skill = settings.skill[s];
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            seat.holes[static_cast<std::size_t>(k)] =
                rest.holes[static_cast<std::size_t>(s * kMarblesPerSeat + k)];
        }
    }
    return saved;
}

void Game::ReachTurnBoundary() {
    restPoint_ = CurrentRestPoint();
    events_->TurnBoundary();
}

std::optional<SavedGame> Game::CaptureGame() const {
    if (state_.gameInProgress == 0) {
        return std::nullopt;
    }
    return SavedFrom(unsettled_ > 0 ? restPoint_ : CurrentRestPoint());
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
    restPoint_ = CurrentRestPoint();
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
