// The figures of a game, gathered from its events.
#include "game/game_summary.h"

#include <algorithm>
#include <variant>

namespace tarko {

// Turns a game's events into one FinishedGame record. Begin resets the record and notes the seats
// that play, the roll and capture hooks add to its counters, and Finish reads the final board,
// ranks the seats and passes the record to the callback. The following_ flag links the two ends:
// Begin sets it and Finish clears it, so a game already won is not handed over again as abandoned
// when the next one starts. The state is held by pointer and must outlive its use here.
GameSummary::GameSummary(const GameState& state, std::function<std::int64_t()> nowMs,
                         std::function<void(const FinishedGame&)> finished)
    : state_(&state), nowMs_(std::move(nowMs)), finished_(std::move(finished)) {}

void GameSummary::InputTaken(const Input& input) {
    // Told before the input is applied: the board is still that of the game it ends.
    const auto* options = std::get_if<OptionsInput>(&input);
    const bool endsGame = std::holds_alternative<NewGameInput>(input) ||
                          (options != nullptr && options->startNewGame.value_or(false));
    if (endsGame) {
        Abandoned();
    }
    if (std::holds_alternative<ResumeInput>(input)) {
        // A game saved by an earlier run goes on: its figures are counted from here.
        Begin();
    }
}

void GameSummary::Abandoned() {
    if (following_) {
        Finish(-1);
    }
}

void GameSummary::GameBegun(int /*firstSeat*/) {
    Begin();
}

void GameSummary::Rolled(int seat, int /*dieValue*/) {
    ++game_.rolls;
    // Consecutive rolls by one seat are a single turn: rolls by seats 0, 0, 2, 0 give four rolls
    // but three turns.
    if (seat != lastRoller_) {
        ++game_.turns;
        lastRoller_ = seat;
    }
}

void GameSummary::Captured(int /*marble*/, int /*toHole*/) {
    ++game_.captures;
}

void GameSummary::Won(int seat) {
    if (following_) {
        Finish(seat);
    }
}

void GameSummary::Begin() {
    const GameState& state = *state_;
    game_ = FinishedGame{};
    game_.startedMs = nowMs_();
    game_.players = state.settings.playerCount;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!SeatPlays(seat, state.settings.playerCount)) {
            // Skipped seats leave no gap, so an index into game_.seats need not be the seat
            // number; Finish uses the stored seat for that reason.
            continue;
        }
        const auto s = static_cast<std::size_t>(seat);
        SeatOutcome outcome;
        outcome.seat = seat;
        outcome.name = state.settings.playerName[s];
        outcome.kind = state.settings.isHuman[s] != 1 ? SeatKind::Computer
                       : remote && remote(seat)       ? SeatKind::Remote
                                                      : SeatKind::PersonHere;
        outcome.skill = state.settings.skill[s];
        outcome.colour = state.board.marbles[s * kMarblesPerSeat].colour;
        game_.seats.push_back(outcome);
    }
    // No seat is -1, so the first roll always opens a turn.
    lastRoller_ = -1;
    following_ = true;
}

void GameSummary::Finish(int winner) {
    following_ = false;
    const GameState& state = *state_;
    // Calendar time can be set back during a game; the duration then stays at 0 instead of going
    // negative.
    game_.durationMs = std::max<std::int64_t>(0, nowMs_() - game_.startedMs);
    game_.abandoned = winner < 0;
    game_.winner = winner;
    for (SeatOutcome& seat : game_.seats) {
        seat.home = 0;
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            const Marble& marble =
                state.board.marbles[static_cast<std::size_t>(seat.seat * kMarblesPerSeat + k)];
            if (marble.inPlay == 1 &&
                HoleNumberOf(state.board.layout, marble.hole) >= kFirstHomeHole) {
                ++seat.home;
            }
        }
    }
    // Ranking reads the winner and home counts, so both must be filled in first.
    RankSeats(game_);
    finished_(game_);
}

void RankSeats(FinishedGame& game) {
    const auto better = [&game](const SeatOutcome& a, const SeatOutcome& b) {
        // With winner -1 no seat matches, and marbles home alone decide.
        if ((a.seat == game.winner) != (b.seat == game.winner)) {
            return a.seat == game.winner;
        }
        return a.home > b.home;
    };
    for (SeatOutcome& seat : game.seats) {
        seat.place = 1;
        for (const SeatOutcome& other : game.seats) {
            // A place is one more than the number of better seats: a winner with 4 home and others
            // with 2, 2 and 1 get places 1, 2, 2 and 4.
            if (better(other, seat)) {
                ++seat.place;
            }
        }
    }
}

}  // namespace tarko
