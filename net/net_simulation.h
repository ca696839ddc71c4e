// Headless games at a table, between computer seats: every machine plays the same games. The
// game's own waits stay instant (the clock jumps to each deadline, as in tarko-sim), while a roll
// waits, in real time, for its die round among the machines: the caller keeps the carrier going
// whenever Advance says so.
#pragma once

#include <memory>
#include <optional>

#include "game/die_source.h"
#include "game/game.h"
#include "game/simulation.h"
#include "net/session.h"

namespace tarko::net {

class NetSimulation {
public:
    /// Plays `options.games` games at `table` as machine `self`; the table's player count and
    /// seat skills give the seats, every one played by the computer here.
    /// `comingBack`: the games are under way and this machine is back at the table; it waits for
    /// the host's snapshot and goes on from there.
    NetSimulation(const SimulationOptions& options, MachineId self, const Table& table, Link& link,
                  bool comingBack = false);
    ~NetSimulation();

    enum class Step {
        Advanced,  // the game moved on
        Waiting,   // the roll waits for messages from other machines
        Finished,  // the last game is over
    };
    /// Fires the next due timer of the game, unless the roll it would make has no face yet.
    Step Advance();

    Session& session() { return *session_; }
    /// The game under way as it stood at its last turn boundary, to be kept when the table ends
    /// before it; nothing between games.
    std::optional<SavedGame> CaptureGame() const { return game_->CaptureGame(); }
    const SimulationSummary& summary() const { return summary_; }
    /// The game as it stands here: its seats, who plays them and at which skill.
    const GameState& state() const { return game_->state(); }
    /// How the games have gone so far, as the host tells a machine coming back.
    Standing standing() const;
    /// A machine coming back takes the host's count of the games so far as its own.
    void GoOnFrom(const Standing& standing);

private:
    class Clock;
    class Tally;

    SimulationOptions options_;
    SimulationSummary summary_;
    MemoryStore store_;
    SuppliedFaces faces_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Tally> tally_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Session> session_;
    bool finished_ = false;
    bool awaitingSnapshot_ = false;
};

}  // namespace tarko::net
