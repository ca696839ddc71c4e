// The turn cycle: New Game, the three timer ticks, the computer's turn and passing the turn on.
#include "game/game.h"
#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"

namespace tarko {

void Game::OnNewGame() {
    if (state_.welcomeShown == 1) {
        state_.welcomeShown = 0;
        host_.StopTimer(TimerId::Welcome);
        host_.StopTimer(TimerId::Roll);
        host_.StopTimer(TimerId::Turn);
        host_.RepaintAll();
    }
    if (state_.gameInProgress == 1 &&
        !host_.AskYesNo(std::string(kQuitQuestion), MessageIcon::Warning)) {
        return;
    }
    // No tick of an abandoned game may fire in the new one.
    host_.StopTimer(TimerId::Roll);
    host_.StopTimer(TimerId::Turn);

    if (seatsFromSave_) {
        // A resumed game played with its own seats; the next one takes the stored options.
        seatsFromSave_ = false;
        ReadStartSettings(store_, state_.settings);
        ReadNames(store_, state_.settings);
        ReadSkills(store_, state_.settings);
    }
    SetUpBoard();
    state_.dieShown = 0;
    state_.awaitingPick = 0;
    state_.pickHighlight = kNoMarble;
    host_.RepaintRollDie();

    // The seat after the one that began the last game begins; the very first game, seat 0.
    const int first = state_.firstSeat == kNoGameYet
                          ? state_.currentSeat
                          : NextSeat(state_.firstSeat, state_.settings.playerCount);
    state_.firstSeat = first;
    state_.currentSeat = first;
    state_.statusText = TurnText(first);
    host_.RepaintAll();

    // When a computer seat begins, the Roll Die button is left as it was; the roll disables it.
    if (IsHuman(first)) {
        EnableRollDie(true);
    } else {
        host_.StartTimer(TimerId::Turn, kFirstTurnMs);
    }
    state_.gameInProgress = 1;
    extraRoll_ = 0;
    events_->GameBegun(first);
    ReachTurnBoundary();
}

void Game::OnTimer(int id) {
    switch (id) {
        case static_cast<int>(TimerId::Welcome):
            host_.StopTimer(TimerId::Welcome);
            WelcomeTick();
            break;
        case static_cast<int>(TimerId::Roll):
            host_.StopTimer(TimerId::Roll);
            RollTick();
            break;
        case static_cast<int>(TimerId::Turn):
            host_.StopTimer(TimerId::Turn);
            TurnTick();
            break;
        default:
            break;
    }
}

void Game::WelcomeTick() {
    state_.statusText = kGoodLuckText;
    state_.welcomeShown = 0;
    host_.RepaintAll();
}

void Game::TurnTick() {
    const std::string text = TurnText(state_.currentSeat);
    state_.dieShown = 0;
    host_.RepaintRollDie();
    SetStatus(text);
    host_.StartTimer(TimerId::Roll, kComputerRollMs);
}

void Game::PlayComputerTurn() {
    const int seat = state_.currentSeat;
    const Board& board = state_.board;
    int m = 0;
    if (SkillOf(seat) == Skill::Classic) {
        m = ChooseComputerMarble(board, seat, state_.dieValue);
        if (IsInStartArea(board, m)) {
            m = FirstWaitingMarble(board, m);
        }
    } else {
        const ComputerMove move = ChooseComputerMove(board, seat, state_.dieValue, SkillOf(seat));
        m = move.marble;
        centerPlan_ = move.takesCenter ? 1 : 0;
    }
    const Rect destination = FindDestination(board, m, state_.dieValue);
    Pause(kComputerPauseMs);  // the die face stays on show meanwhile
    MoveMarble(m, destination);
    centerPlan_ = -1;
    FinishMove(seat);
}

void Game::FinishMove(int seat) {
    if (CheckGameOver(seat)) {
        return;
    }
    if (state_.dieValue == 6) {
        extraRoll_ = 1;
        StartNextTurn(seat);
        ReachTurnBoundary();
        return;
    }
    extraRoll_ = 0;
    AdvanceSeat();
    SetStatus(TurnText(state_.currentSeat));
    StartNextTurn(state_.currentSeat);
    ReachTurnBoundary();
}

void Game::AdvanceSeat() {
    state_.currentSeat = NextSeat(state_.currentSeat, state_.settings.playerCount);
}

void Game::StartNextTurn(int seat) {
    if (IsHuman(seat)) {
        EnableRollDie(true);
    } else {
        host_.StartTimer(TimerId::Turn, kNextTurnMs);
    }
}

}  // namespace tarko
