// Saving and resuming: the game as it stands at a turn boundary, and going on from a saved one.
#include "game/game.h"

namespace tarko {

SavedGame Game::Snapshot() const {
    const Settings& settings = state_.settings;
    SavedGame saved;
    // Copies just the TurnFields part of the state; the rest of the saved game is filled in below.
    static_cast<TurnFields&>(saved) = state_;
    saved.scale = settings.scale;
    saved.playerCount = settings.playerCount;
    for (int s = 0; s < kSeatCount; ++s) {
        SavedSeat& seat = saved.seats[static_cast<std::size_t>(s)];
        seat.name = settings.playerName[s];
        // The seat's first marble speaks for all four, as SavedBoard gives them one colour.
        seat.colour = state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat)].colour;
        seat.isHuman = settings.isHuman[s];
        seat.skill = settings.skill[s];
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            const Marble& marble =
                state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat + k)];
            // Hole numbers do not depend on the scale as rectangles do, so Resume can rebuild the
            // board at another size.
            seat.holes[static_cast<std::size_t>(k)] =
                HoleNumberOf(state_.board.layout, marble.hole);
        }
    }
    return saved;
}

void Game::ReachTurnBoundary() {
    // Kept for CaptureGame, which hands it out while a move is under way.
    lastBoundary_ = Snapshot();
    Tell(&GameEvents::TurnBoundary, lastBoundary_);
}

std::optional<SavedGame> Game::CaptureGame() const {
    if (state_.gameInProgress == 0) {
        return std::nullopt;
    }
    // MoveMarble holds unsettled_ above zero while a marble is between holes, where Snapshot would
    // record a half-made move.
    return unsettled_ > 0 ? lastBoundary_ : Snapshot();
}

void Game::Resume(const SavedGame& saved) {
    Settings& settings = state_.settings;
    settings.playerCount = saved.playerCount;
    for (int s = 0; s < kSeatCount; ++s) {
        const SavedSeat& seat = saved.seats[static_cast<std::size_t>(s)];
        settings.playerName[s] = seat.name;
        settings.isHuman[s] = seat.isHuman;
        settings.skill[s] = seat.skill;
    }
    seatsFromSave_ = true;
    // Built at the current scale, not saved.scale. The hole numbers index the layout unchecked, so
    // `saved` must have passed IsSavedGamePlayable.
    state_.board = SavedBoard(saved, settings.scale);
    state_.welcomeShown = 0;
    pacing_.StopTimer(TimerId::Welcome);
    // Must come before TurnWords and Snapshot, which read the turn fields.
    static_cast<TurnFields&>(state_) = saved;
    state_.gameInProgress = 1;
    WordStatus(TurnWords(state_.currentSeat));
    lastBoundary_ = Snapshot();
    Show(&BoardView::RepaintAll);
    Show(&BoardView::RepaintRollDie);
    Tell(&GameEvents::StatusChanged, std::string_view(state_.statusText));
    if (state_.awaitingPick == 1 || !IsHuman(state_.currentSeat)) {
        EnableRollDie(false);
    }
    // With a pick awaited the die is already rolled, so the turn goes on with the person's pick
    // instead of starting afresh.
    if (state_.awaitingPick == 0) {
        StartNextTurn(state_.currentSeat);
    }
}

void Game::ReportUnreadableSavedGame() {
    WordStatus({Phrase::SavedGameUnreadable, {}, {}});
}

}  // namespace tarko
