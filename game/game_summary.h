// A finished game in figures, gathered from the game's events as it is played: who sat where, how
// it ended, how long it took, and how many rolls, captures and turns it had. The figures are handed
// to whoever keeps them once the game is won or abandoned; nothing here stores anything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_events.h"

namespace tarko {

/// Who plays a seat.
enum class SeatKind : std::int32_t {
    PersonHere = 0,  // a person at this machine
    Computer = 1,    // the computer, at the seat's skill
    Remote = 2,      // a person at another machine
};

struct SeatOutcome {
    int seat = 0;
    std::string name;
    SeatKind kind = SeatKind::PersonHere;
    int skill = 0;   // 0 Easy, 1 Classic, 2 Strong, 3 Expert; meaningful for a computer only
    int colour = 0;  // 0..5
    int home = 0;    // marbles home when the game ended
    int place = 0;   // 1 for the winner, then by marbles home; equal counts share a place
};

struct FinishedGame {
    std::int64_t startedMs = 0;   // milliseconds since 1970-01-01 UTC
    std::int64_t durationMs = 0;  // from the first roll's game beginning to its end
    int players = 0;
    bool abandoned = false;  // ended by a new game before anyone won
    int winner = -1;         // the winning seat, or -1 when abandoned
    std::int64_t rolls = 0;
    std::int64_t captures = 0;
    std::int64_t turns = 0;          // a turn is a seat's rolls until the die passes on
    std::vector<SeatOutcome> seats;  // the seats that play, in seat order
};

/// Gathers the figures of every game played in `state`'s game and hands each one to `finished`
/// when it is won, or when New Game (or a changed player count) ends it before a win. `nowMs`
/// gives the calendar time in milliseconds since 1970-01-01 UTC.
class GameSummary : public GameEvents {
public:
    GameSummary(const GameState& state, std::function<std::int64_t()> nowMs,
                std::function<void(const FinishedGame&)> finished);

    /// Follows the game of `state` from now on (tarko-sim hands over to a new game at times).
    void Watch(const GameState& state) { state_ = &state; }

    /// Follows the game now in the state from here: a saved game that goes on, whose figures so
    /// far are not known, is counted from this moment.
    void FollowFromHere() { Begin(); }

    /// The game followed has ended without a winner (tarko-sim's roll limit): its figures are
    /// handed over as abandoned.
    void Abandoned();

    /// Whether a person at another machine plays `seat` (a game at a table); unset: none does.
    std::function<bool(int seat)> remote;

    void InputTaken(const Input& input) override;
    void GameBegun(int firstSeat) override;
    void Rolled(int seat, int dieValue) override;
    void Captured(int marble, int toHole) override;
    void Won(int seat) override;

private:
    /// Begins the figures of the game now in the state.
    void Begin();
    /// Hands over the figures of the game followed, which ended with `winner` (-1: abandoned).
    void Finish(int winner);

    const GameState* state_;
    std::function<std::int64_t()> nowMs_;
    std::function<void(const FinishedGame&)> finished_;
    bool following_ = false;
    int lastRoller_ = -1;
    FinishedGame game_;
};

/// The places of the seats of `game` by marbles home: the winner first, then most marbles home;
/// seats with equal counts share the better place.
void RankSeats(FinishedGame& game);

}  // namespace tarko
