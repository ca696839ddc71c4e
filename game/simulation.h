// Headless games between computer seats, played by the real game flow at a table that
// fires every timer at once and whose clock jumps to each deadline: the engine of tarko-sim, its
// benchmark and the soak.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "game/game.h"
#include "game/game_events.h"
#include "rules/skills.h"

namespace tarko {

/// A game with this many rolls and no winner is abandoned, and the next one begins.
inline constexpr std::int64_t kRollLimit = 100000;

struct SimulationOptions {
    std::int64_t games = 1000;
    int players = 4;
    std::uint32_t seed = 1;  // roll k of the run is seeded with seed + k, modulo 2^32
    std::int64_t rollLimit = kRollLimit;
    std::array<Skill, kSeatCount> skills{Skill::Classic, Skill::Classic, Skill::Classic,
                                         Skill::Classic};
    /// At every turn boundary the game is saved as JSON, read back into a new game on the same
    /// die seeds, and the play goes on in that one.
    bool resumeCheck = false;
};

/// Everything a simulation can be told besides the play itself.
class SimulationEvents : public GameEvents {
public:
    /// The state of the game being played, for observers that inspect it; valid until the next
    /// Watch (a resume check hands over to a new game at every turn boundary) or the run's end.
    virtual void Watch(const GameState& /*state*/) {}
    /// The table's millisecond clock, valid until the run's end: it moves on by the game's own
    /// waits and animations only, as every timer fires at once, and starts again at 0 between
    /// games.
    virtual void WatchClock(std::function<std::uint32_t()> /*tickCount*/) {}
    /// Game `game` (counted from 1) has had the roll limit's number of rolls without a winner.
    virtual void Unfinished(std::int64_t /*game*/) {}
};

struct SimulationSummary {
    std::array<std::int64_t, 4> wins{};  // by seat
    std::int64_t unfinished = 0;
    std::int64_t rolls = 0;
    std::int64_t captures = 0;
    std::int64_t resumes = 0;         // turn boundaries saved and resumed by a resume check
    std::int64_t resumeFailures = 0;  // saved games that did not read back as they were written
};

/// Plays `options.games` games of `options.players` computer seats one after another, as New
/// Game follows a win, telling `events` of every step, and counts the outcome.
SimulationSummary RunSimulation(const SimulationOptions& options, SimulationEvents& events);

}  // namespace tarko
