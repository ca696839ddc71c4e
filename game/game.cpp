// The game's set-up, its texts, the options pause and the timed waits.
#include "game/game.h"

#include <algorithm>
#include <limits>

#include "game/placement.h"

namespace tarko {

// Builds a game's starting state from the store, changes its options while it may be running,
// words the status line and times the waits. An options change starts with the timers stopped by
// PauseForOptions; ApplyChosenOptions then replaces the settings, stores them, refits the board
// and settles the player count. ResumeAfterOptions restarts the turn unless a new board was set up
// or a new game begun. The steps share state_.settings, so the old values are copied before they
// are overwritten and passed along for comparison.
Game::Game(const GameRoles& roles, SettingsStore& store)
    : pacing_(roles.pacing),
      questions_(roles.questions),
      wording_(roles.wording != nullptr ? *roles.wording : EnglishWording()),
      die_(roles.die),
      view_(roles.view),
      sounds_(roles.sounds),
      window_(roles.window),
      store_(store),
      personHere_(roles.questions, wording_) {
    // Each entry points at a member of this same object until SetController replaces it.
    controllers_.fill(&personHere_);
    ReadStartSettings(store_, state_.settings);
    ReadSkills(store_, state_.settings);
    ReadPace(store_, state_.settings);
    ReadMarks(store_, state_.settings);
    // Comes after the reads because the layout is built from the scale and player count in the
    // settings.
    SetUpBoard(ReadColours(store_));
}

void Game::OnCreate() {
    ReadNames(store_, state_.settings);
    // Only stores the text: nothing is drawn and no listener is told.
    WordStatus({Phrase::Welcome, {}, {}});
}

void Game::SetUpBoard(const std::array<int, kSeatCount>& colours) {
    tarko::SetUpBoard(state_.board, state_.settings.scale, state_.settings.playerCount, colours);
}

void Game::RescaleBoard() {
    const BoardLayout layout = MakeLayout(state_.settings.scale);
    for (Marble& marble : state_.board.marbles) {
        // The hole's number is looked up in the old layout, so that layout may be replaced only
        // after the loop.
        marble.hole = layout.holes[HoleNumberOf(state_.board.layout, marble.hole)];
    }
    state_.board.layout = layout;
}

void Game::FitSizeToScreen(const Rect& area) {
    if (state_.settings.scale > 1 && !WindowFits(state_.settings.scale, area)) {
        storedScale_ = state_.settings.scale;
        state_.settings.scale = 1;
        // The constructor laid the board out at the larger scale. Rebuilding puts every marble on
        // its start hole, so this must not run during a game.
        SetUpBoard(ReadColours(store_));
    }
}

void Game::PauseForOptions() {
    pacing_.StopTimer(TimerId::Roll);
    pacing_.StopTimer(TimerId::Turn);
}

Options Game::CurrentOptions() const {
    Options options{state_.settings, {}};
    for (int s = 0; s < kSeatCount; ++s) {
        // A seat's marbles share one colour, so its first marble speaks for it: seat 2 is read
        // from marble 8.
        options.colours[static_cast<std::size_t>(s)] =
            state_.board.marbles[static_cast<std::size_t>(s * kMarblesPerSeat)].colour;
    }
    return options;
}

void Game::ApplyChosenOptions(const OptionsInput& input) {
    // Until the options are in force (a question may be open meanwhile), a save takes the last
    // turn boundary.
    ++unsettled_;
    const Options& chosen = input.options;
    const Settings old = state_.settings;
    state_.settings = chosen.settings;
    for (Marble& marble : state_.board.marbles) {
        marble.colour = chosen.colours[static_cast<std::size_t>(marble.seat)];
    }
    Settings stored = state_.settings;
    stored.scale = StoredScale(old.scale);
    // Written before ShowNewLook, which reads the colours back from the store when it sets up a
    // fresh board.
    WriteOptions(store_, stored, chosen.colours);
    ShowNewLook(old);
    // The input is told with the answer to "Start a new game?" once it is known, so that the
    // same input applied again asks nothing.
    OptionsInput taken = input;
    // Tests whether an answer is present, not what it is: a recorded No also keeps the question
    // from being asked again.
    if (state_.settings.playerCount != old.playerCount && state_.gameInProgress == 1 &&
        !taken.startNewGame) {
        taken.startNewGame =
            questions_.AskYesNo(Say({Phrase::PlayerCountQuestion, {}, {}}), MessageIcon::Warning);
    }
    Tell(&GameEvents::InputTaken, Input{taken});
    // ApplyPlayerCount returns true once it has set up a board or started a game; otherwise the
    // interrupted turn still has to be resumed.
    if (state_.settings.playerCount == old.playerCount ||
        !ApplyPlayerCount(old.playerCount, taken.startNewGame.value_or(false))) {
        ResumeAfterOptions();
        Show(&BoardView::RepaintAll);
    }
    --unsettled_;
}

void Game::ApplyLooks(const Settings& chosen) {
    const Settings old = state_.settings;
    Settings& settings = state_.settings;
    settings.soundOn = chosen.soundOn;
    settings.boardStyle = chosen.boardStyle;
    settings.scale = chosen.scale;
    settings.pace = chosen.pace;
    settings.marks = chosen.marks;
    Settings stored = settings;
    // Reads the stored seats over the copy, so that those of the table's game are not written.
    // Sound, style and size are put back below because these reads may replace them.
    ReadStartSettings(store_, stored);
    ReadNames(store_, stored);
    ReadSkills(store_, stored);
    stored.soundOn = settings.soundOn;
    stored.boardStyle = settings.boardStyle;
    stored.scale = StoredScale(old.scale);
    WriteOptions(store_, stored, ReadColours(store_));
    ShowNewLook(old);
    Show(&BoardView::RepaintAll);
}

// For example, with 2 stored and 1 in use, leaving the size at 1 returns 2; choosing 3 forgets the
// stored 2 and returns 3.
std::int32_t Game::StoredScale(std::int32_t oldScale) {
    if (storedScale_ != 0 && state_.settings.scale == oldScale) {
        return storedScale_;  // the size was left alone: the stored one comes back later
    }
    storedScale_ = 0;
    return state_.settings.scale;
}

void Game::ShowNewLook(const Settings& old) {
    if (state_.settings.scale != old.scale) {
        // A game in progress keeps every marble on its hole at the new size.
        if (state_.gameInProgress == 1) {
            RescaleBoard();
        } else {
            SetUpBoard(ReadColours(store_));
        }
    }
    // Follows the refit above, so the view finds the board already in its new layout.
    if (state_.settings.scale != old.scale || state_.settings.boardStyle != old.boardStyle) {
        Show(&BoardView::ChangeBoardLook);
    }
}

void Game::ApplyTableOptions(const Options& chosen) {
    Settings& settings = state_.settings;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        settings.playerName[seat] = CleanName(chosen.settings.playerName[seat], seat);
        // SkillOf casts this number straight to Skill, so it must stay in range: -1 becomes 0.
        settings.skill[seat] = std::clamp(chosen.settings.skill[seat], 0, kSkillCount - 1);
    }
    for (Marble& marble : state_.board.marbles) {
        marble.colour = std::clamp(chosen.colours[static_cast<std::size_t>(marble.seat)], 0, 5);
    }
    // Only a turn text is worded again here; another phrase stays as it was shown.
    if (statusWords_ && statusWords_->phrase == Phrase::Turn && state_.gameInProgress == 1) {
        SetStatus(TurnWords(state_.currentSeat));  // named by its new name
    }
    Show(&BoardView::RepaintAll);
}

bool Game::ApplyPlayerCount(int oldPlayerCount, bool startNewGame) {
    if (state_.gameInProgress == 0) {
        WritePlayerCount(store_, state_.settings.playerCount);
        SetUpBoard(ReadColours(store_));
        Show(&BoardView::RepaintAll);
        return true;
    }
    if (startNewGame) {
        WritePlayerCount(store_, state_.settings.playerCount);
        state_.gameInProgress = 0;
        StartNewGame(NewGameOptions());
        return true;
    }
    // The chosen count is already in the settings, so a No has to put the old one back for the
    // running game.
    state_.settings.playerCount = oldPlayerCount;
    return false;
}

void Game::ResumeAfterOptions() {
    if (state_.gameInProgress == 0) {
        return;
    }
    if (IsHuman(state_.currentSeat)) {
        // A person who has rolled still owes a pick, so Roll Die stays disabled.
        if (state_.awaitingPick == 0) {
            EnableRollDie(true);
        }
    } else {
        // The computer's turn begins afresh.
        state_.awaitingPick = 0;
        // The options may have given a person's seat to the computer in the middle of a pick, so
        // the offered marble is withdrawn.
        state_.pickHighlight = kNoMarble;
        EnableRollDie(false);
        pacing_.StartTimer(TimerId::Turn, Waits().nextTurnMs);
    }
}

Words Game::TurnWords(int seat) const {
    return {Phrase::Turn, state_.settings.playerName[seat], {}};
}

std::string Game::TurnText(int seat) const {
    return Say(TurnWords(seat));
}

std::string Game::CannotMoveText(int oldSeat, int newSeat) const {
    return Say({Phrase::CannotMove, state_.settings.playerName[oldSeat],
                state_.settings.playerName[newSeat]});
}

void Game::WordStatus(const Words& words) {
    // The words are kept beside the finished text so that Reword can say them again in another
    // language.
    statusWords_ = words;
    state_.statusText = Say(words);
}

void Game::SetStatus(const Words& words) {
    WordStatus(words);
    Show(&BoardView::ShowStatusText, state_.statusText);
    // Listeners get a view into state_.statusText, which the next status change overwrites; one
    // that keeps the text must copy it.
    Tell(&GameEvents::StatusChanged, std::string_view(state_.statusText));
}

void Game::SayOnStatusLine(const std::string& text) {
    // Leaves statusWords_ alone, which is how Reword can bring the game's own text back.
    state_.statusText = text;
    Show(&BoardView::ShowStatusText, state_.statusText);
    Tell(&GameEvents::StatusChanged, std::string_view(state_.statusText));
}

void Game::Give(const Input& input) {
    if (personInputs_) {
        personInputs_(input);
    } else {
        Apply(input);
    }
}

void Game::Reword() {
    if (statusWords_) {
        SetStatus(*statusWords_);
    }
}

void Game::EnableRollDie(bool enabled) {
    // Set even without a view, because RefusalOf decides from this field whether a roll is
    // allowed.
    state_.rollDieEnabled = enabled ? 1 : 0;
    Show(&BoardView::EnableRollDie, enabled);
}

void Game::PlaySound(Sound sound, bool synchronous) {
    if (sounds_ != nullptr) {
        sounds_->PlaySound(sound, synchronous);
    }
}

void Game::Pause(int milliseconds) {
    WaitFrom(pacing_.TickCount(), milliseconds);
}

// Counting from a given start lets time already spent since then be part of the wait. With start
// 1000 and 200 ms it waits until tick 1200; with start 4294967000 and 500 ms the sum would pass
// 4294967295, so it returns at once.
void Game::WaitFrom(std::uint32_t start, int milliseconds) {
    const auto interval = static_cast<std::uint32_t>(milliseconds);
    // A deadline past the counter's wrap-around would never be reached: such a wait is skipped.
    if (start > std::numeric_limits<std::uint32_t>::max() - interval) {
        return;
    }
    pacing_.WaitUntil(start + interval);
}

}  // namespace tarko
