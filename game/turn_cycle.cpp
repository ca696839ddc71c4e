// The turn cycle: New Game, the three timer ticks, the computer's turn and passing the turn on.
#include "game/game.h"
#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"

namespace tarko {

void Game::OnNewGame() {
    if (state_.gameInProgress == 1 &&
        !questions_.AskYesNo(Say({Phrase::QuitQuestion, {}, {}}), MessageIcon::Warning)) {
        return;
    }
    Apply(NewGameInput{NewGameOptions()});
}

Options Game::NewGameOptions() const {
    Options options{state_.settings, ReadColours(store_)};
    if (seatsFromSave_) {
        // A resumed game played with its own seats; the next one takes the stored options.
        ReadStartSettings(store_, options.settings);
        ReadNames(store_, options.settings);
        ReadSkills(store_, options.settings);
    }
    return options;
}

void Game::StartNewGame(const Options& options) {
    // The welcome display ends with the first game (no game is in progress while it shows).
    if (state_.welcomeShown == 1) {
        state_.welcomeShown = 0;
        pacing_.StopTimer(TimerId::Welcome);
        pacing_.StopTimer(TimerId::Roll);
        pacing_.StopTimer(TimerId::Turn);
        Show(&BoardView::RepaintAll);
    }
    // No tick of an abandoned game may fire in the new one.
    pacing_.StopTimer(TimerId::Roll);
    pacing_.StopTimer(TimerId::Turn);

    // The seats come with the new game; the look (style, size, sound) stays as it is here.
    seatsFromSave_ = false;
    Settings& settings = state_.settings;
    settings.playerCount = options.settings.playerCount;
    settings.playerName = options.settings.playerName;
    settings.isHuman = options.settings.isHuman;
    settings.skill = options.settings.skill;
    SetUpBoard(options.colours);
    state_.dieShown = 0;
    state_.awaitingPick = 0;
    state_.pickHighlight = kNoMarble;
    Show(&BoardView::RepaintRollDie);

    // The seat after the one that began the last game begins; the very first game, seat 0.
    const int first = state_.firstSeat == kNoGameYet
                          ? state_.currentSeat
                          : NextSeat(state_.firstSeat, state_.settings.playerCount);
    state_.firstSeat = first;
    state_.currentSeat = first;
    WordStatus(TurnWords(first));
    Show(&BoardView::RepaintAll);
    Tell(&GameEvents::StatusChanged, std::string_view(state_.statusText));

    // When a computer seat begins, the Roll Die button is left as it was; the roll disables it.
    if (IsHuman(first)) {
        EnableRollDie(true);
    } else {
        pacing_.StartTimer(TimerId::Turn, Waits().firstTurnMs);
    }
    state_.gameInProgress = 1;
    state_.extraRoll = 0;
    Tell(&GameEvents::GameBegun, first);
    ReachTurnBoundary();
}

void Game::OnTimer(int id) {
    switch (id) {
        case static_cast<int>(TimerId::Welcome):
            pacing_.StopTimer(TimerId::Welcome);
            WelcomeTick();
            break;
        case static_cast<int>(TimerId::Roll):
            pacing_.StopTimer(TimerId::Roll);
            RollTick();
            break;
        case static_cast<int>(TimerId::Turn):
            pacing_.StopTimer(TimerId::Turn);
            TurnTick();
            break;
        default:
            break;
    }
}

void Game::WelcomeTick() {
    WordStatus({Phrase::GoodLuck, {}, {}});
    state_.welcomeShown = 0;
    Show(&BoardView::RepaintAll);
    Tell(&GameEvents::StatusChanged, std::string_view(state_.statusText));
}

void Game::TurnTick() {
    state_.dieShown = 0;
    Show(&BoardView::RepaintRollDie);
    SetStatus(TurnWords(state_.currentSeat));
    pacing_.StartTimer(TimerId::Roll, kComputerRollMs);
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
    Pause(Waits().computerPauseMs);  // the die face stays on show meanwhile
    MoveMarble(m, destination);
    centerPlan_ = -1;
    FinishMove(seat);
}

void Game::FinishMove(int seat) {
    if (CheckGameOver(seat)) {
        return;
    }
    if (state_.dieValue == 6) {
        state_.extraRoll = 1;
        StartNextTurn(seat);
        ReachTurnBoundary();
        return;
    }
    state_.extraRoll = 0;
    AdvanceSeat();
    SetStatus(TurnWords(state_.currentSeat));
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
        pacing_.StartTimer(TimerId::Turn, Waits().nextTurnMs);
    }
}

}  // namespace tarko
