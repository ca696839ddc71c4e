// The game's set-up, its texts, the options pause and the timed waits.
#include "game/game.h"

#include <limits>

#include "game/placement.h"

namespace tarko {

Game::Game(Host& host, SettingsStore& store) : host_(host), store_(store) {
    ReadStartSettings(store_, state_.settings);
    ReadSkills(store_, state_.settings);
    SetUpBoard();
}

void Game::OnCreate() {
    ReadNames(store_, state_.settings);
    state_.statusText = kWelcomeText;
}

void Game::SetUpBoard() {
    tarko::SetUpBoard(state_.board, state_.settings.scale, state_.settings.playerCount,
                      ReadColours(store_));
}

void Game::RescaleBoard() {
    const BoardLayout layout = MakeLayout(state_.settings.scale);
    for (Marble& marble : state_.board.marbles) {
        marble.hole = layout.holes[HoleNumberOf(state_.board.layout, marble.hole)];
    }
    state_.board.layout = layout;
}

void Game::FitSizeToScreen(const Rect& area) {
    if (state_.settings.scale > 1 && !WindowFits(state_.settings.scale, area)) {
        storedScale_ = state_.settings.scale;
        state_.settings.scale = 1;
        SetUpBoard();
    }
}

void Game::PauseForOptions() {
    host_.StopTimer(TimerId::Roll);
    host_.StopTimer(TimerId::Turn);
}

Options Game::CurrentOptions() const {
    Options options{state_.settings, {}};
    for (int s = 0; s < kSeatCount; ++s) {
        options.colours[static_cast<std::size_t>(s)] =
            state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat)].colour;
    }
    return options;
}

void Game::ApplyOptions(const Options& chosen) {
    // Until the options are in force (a question may be open meanwhile), a save takes the last
    // turn boundary.
    ++unsettled_;
    ApplyChosenOptions(chosen);
    --unsettled_;
}

void Game::ApplyChosenOptions(const Options& chosen) {
    const Settings old = state_.settings;
    state_.settings = chosen.settings;
    for (Marble& marble : state_.board.marbles) {
        marble.colour = chosen.colours[static_cast<std::size_t>(marble.seat)];
    }
    Settings stored = state_.settings;
    if (storedScale_ != 0 && stored.scale == old.scale) {
        stored.scale = storedScale_;  // the size was left alone: the stored one comes back later
    } else {
        storedScale_ = 0;
    }
    WriteOptions(store_, stored, chosen.colours);
    if (state_.settings.scale != old.scale) {
        // A game in progress keeps every marble on its hole at the new size.
        if (state_.gameInProgress == 1) {
            RescaleBoard();
        } else {
            SetUpBoard();
        }
    }
    if (state_.settings.scale != old.scale || state_.settings.boardStyle != old.boardStyle) {
        host_.ChangeBoardLook();
    }
    if (state_.settings.playerCount != old.playerCount && ApplyPlayerCount(old.playerCount)) {
        return;
    }
    ResumeAfterOptions();
    host_.RepaintAll();
}

bool Game::ApplyPlayerCount(int oldPlayerCount) {
    if (state_.gameInProgress == 0) {
        WritePlayerCount(store_, state_.settings.playerCount);
        SetUpBoard();
        host_.RepaintAll();
        return true;
    }
    if (host_.AskYesNo(std::string(kPlayerCountQuestion), MessageIcon::Warning)) {
        WritePlayerCount(store_, state_.settings.playerCount);
        state_.gameInProgress = 0;
        OnNewGame();
        return true;
    }
    state_.settings.playerCount = oldPlayerCount;
    return false;
}

void Game::ResumeAfterOptions() {
    if (state_.gameInProgress == 0) {
        return;
    }
    if (IsHuman(state_.currentSeat)) {
        if (state_.awaitingPick == 0) {
            EnableRollDie(true);
        }
    } else {
        // The computer's turn begins afresh.
        state_.awaitingPick = 0;
        state_.pickHighlight = kNoMarble;
        EnableRollDie(false);
        host_.StartTimer(TimerId::Turn, kNextTurnMs);
    }
}

std::string Game::TurnText(int seat) const {
    const std::string& name = state_.settings.playerName[seat];
    std::string text = name;
    text += PossessiveSuffix(name);
    text += " turn.";
    return text;
}

std::string Game::CannotMoveText(int oldSeat, int newSeat) const {
    std::string text = state_.settings.playerName[oldSeat];
    text += " can't move. ";
    text += TurnText(newSeat);
    return text;
}

void Game::SetStatus(std::string_view text) {
    state_.statusText = text;
    host_.ShowStatusText(state_.statusText);
}

void Game::EnableRollDie(bool enabled) {
    state_.rollDieEnabled = enabled ? 1 : 0;
    host_.EnableRollDie(enabled);
}

void Game::Pause(int milliseconds) {
    WaitFrom(host_.TickCount(), milliseconds);
}

void Game::WaitFrom(std::uint32_t start, int milliseconds) {
    const auto interval = static_cast<std::uint32_t>(milliseconds);
    // A deadline past the counter's wrap-around would never be reached: such a wait is skipped.
    if (start > std::numeric_limits<std::uint32_t>::max() - interval) {
        return;
    }
    host_.WaitUntil(start + interval);
}

}  // namespace tarko
