// The headless games at a table.
#include "net/net_simulation.h"

#include <array>
#include <optional>

namespace tarko::net {

/// The game's timers and questions with nobody watching: timers fire in the order they were
/// started, the clock jumps to every deadline, and a win's question asks for another game while
/// games are left. A started roll begins its die round.
class NetSimulation::Clock final : public Pacing, public Questions {
public:
    void StartTimer(TimerId id, int /*milliseconds*/) override {
        // Counting up first keeps every stamp above 0, which marks a timer that is not pending.
        // Starting a pending timer again gives it a new stamp, behind the others.
        pending_[Index(id)] = ++order_;
        if (id == TimerId::Roll && session != nullptr) {
            session->RollStarted();
        }
    }
    void StopTimer(TimerId id) override { pending_[Index(id)] = 0; }
    std::uint32_t TickCount() override { return now_; }
    void WaitUntil(std::uint32_t deadline) override { now_ = deadline; }
    bool AskYesNo(const std::string& text, MessageIcon /*icon*/) override {
        // Quitting is always agreed to; the answer to other questions is what Advance last put in
        // playAnother.
        return text == kQuitQuestion || playAnother;
    }
    /// The pending timer started first, left pending.
    std::optional<int> NextTimer() const {
        int best = -1;
        for (int i = 0; i < static_cast<int>(pending_.size()); ++i) {
            if (pending_[i] != 0 && (best < 0 || pending_[i] < pending_[best])) {
                best = i;
            }
        }
        // Turns the slot back into a timer's number, the reverse of Index: slot 0 is timer 1.
        return best < 0 ? std::nullopt : std::optional(best + 1);
    }

    // Not owned; null until the constructor has built the session.
    Session* session = nullptr;
    bool playAnother = true;

private:
    static int Index(TimerId id) { return static_cast<int>(id) - 1; }
    // One start stamp for each timer, so a TimerId must lie between 1 and 3.
    std::array<std::uint64_t, 3> pending_{};
    std::uint64_t order_ = 0;
    std::uint32_t now_ = 0;
};

/// Counts the play for the summary line.
class NetSimulation::Tally final : public GameEvents {
public:
    explicit Tally(SimulationSummary& summary) : summary_(summary) {}
    void GameBegun(int /*firstSeat*/) override {
        ++gamesBegun;
        // The roll limit holds for one game, so this count starts again while summary_.rolls runs
        // on.
        gameRolls = 0;
    }
    void Rolled(int /*seat*/, int /*dieValue*/) override {
        ++gameRolls;
        ++summary_.rolls;
    }
    void Captured(int /*marble*/, int /*toHole*/) override { ++summary_.captures; }
    void Won(int seat) override { ++summary_.wins[seat]; }

    std::int64_t gamesBegun = 0;
    std::int64_t gameRolls = 0;

private:
    // The simulation's own summary, declared before the tally there and so destroyed after it.
    SimulationSummary& summary_;
};

NetSimulation::NetSimulation(const SimulationOptions& options, MachineId self, const Table& table,
                             Link& link, bool comingBack)
    : options_(options),
      clock_(std::make_unique<Clock>()),
      tally_(std::make_unique<Tally>(summary_)) {
    store_.WriteProfileInt(kSettingsSection, "nump", table.seats().playerCount);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The snapshot handler below writes saved.isHuman under this same key, so 0 gives the seat
        // to the computer.
        store_.WriteProfileInt(kSettingsSection, kStartKeys[4 + seat].key, 0);
        store_.WriteProfileInt(kSettingsSection, kSkillKeys[seat].key,
                               table.seats().seats[seat].skill);
    }
    game_ = std::make_unique<Game>(GameRoles{*clock_, *clock_, faces_}, store_);
    session_ = std::make_unique<Session>(self, table, link, *game_, faces_);
    // Set before the game is created or begun: a roll timer started without it would begin no die
    // round, and this machine's roll count would fall behind the others'.
    clock_->session = session_.get();
    game_->AddListener(*tally_);
    game_->OnCreate();
    // The host tells a machine that comes back how the games have gone, before its snapshot.
    session_->onTakingBack = [this, &link](MachineId machine) { link.Send(machine, standing()); };
    if (!comingBack) {
        game_->OnNewGame();
        return;
    }
    // Until the snapshot comes Advance only reports Waiting, so no timer fires in a game the table
    // is not playing.
    awaitingSnapshot_ = true;
    session_->onStanding = [this](const Standing& standing) {
        // The host sends its standing just ahead of the snapshot; after that this machine counts
        // for itself.
        if (awaitingSnapshot_) {
            GoOnFrom(standing);
        }
    };
    session_->onSnapshot = [this](const SavedGame& game) {
        if (awaitingSnapshot_) {
            awaitingSnapshot_ = false;
            // The games after this one are played with its seats, as on the host.
            for (int seat = 0; seat < kSeatCount; ++seat) {
                const SavedSeat& saved = game.seats[static_cast<std::size_t>(seat)];
                store_.WriteProfileInt(kSettingsSection, kStartKeys[4 + seat].key, saved.isHuman);
                store_.WriteProfileInt(kSettingsSection, kSkillKeys[seat].key, saved.skill);
            }
            game_->ResumeGame(game);
        }
    };
}

NetSimulation::~NetSimulation() {
    // The session's destructor takes itself off the game's listeners, so it must run while the
    // game is still there.
    session_.reset();
    game_->RemoveListener(*tally_);
}

// Fires at most one timer a call. Waiting leaves the timer pending, so the caller can simply call
// again once messages have come in.
NetSimulation::Step NetSimulation::Advance() {
    if (finished_ || options_.games <= 0) {
        return Step::Finished;
    }
    if (awaitingSnapshot_) {
        return Step::Waiting;
    }
    // Set before the timer fires, so that a win it brings about finds its answer ready. With 3
    // games asked for, the answer is yes while 1 or 2 have begun and no once the third has.
    clock_->playAnother = tally_->gamesBegun < options_.games;
    const std::optional<int> id = clock_->NextTimer();
    if (!id) {
        finished_ = true;
        return Step::Finished;
    }
    if (*id == static_cast<int>(TimerId::Roll)) {
        // Looked at before the face, so a game at its limit is given up without waiting for other
        // machines. With a limit of 500, the 501st roll is not made and the game counts as
        // unfinished.
        if (tally_->gameRolls >= options_.rollLimit) {
            ++summary_.unfinished;
            if (tally_->gamesBegun >= options_.games) {
                finished_ = true;
                return Step::Finished;
            }
            // A face already supplied for the roll given up here is thrown away by the session
            // when the next roll starts.
            game_->OnNewGame();
            return Step::Advanced;
        }
        if (!session_->FaceReady()) {
            return Step::Waiting;
        }
    }
    // Stopped before the game hears of it: if the handler starts the same timer again, stopping
    // afterwards would wipe out the new start.
    clock_->StopTimer(static_cast<TimerId>(*id));
    game_->OnTimer(*id);
    return Step::Advanced;
}

Standing NetSimulation::standing() const {
    Standing standing;
    // Includes the game under way, since the count goes up when a game begins, not when it ends.
    standing.gamesBegun = static_cast<std::uint64_t>(tally_->gamesBegun);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        standing.wins[seat] = static_cast<std::uint64_t>(summary_.wins[seat]);
    }
    standing.rolls = static_cast<std::uint64_t>(summary_.rolls);
    standing.captures = static_cast<std::uint64_t>(summary_.captures);
    standing.unfinished = static_cast<std::uint64_t>(summary_.unfinished);
    return standing;
}

void NetSimulation::GoOnFrom(const Standing& standing) {
    // The host's counts replace those held here and are not added to them. Advance then measures
    // them against options_.games: with 5 games asked for and 3 begun at the host, a win still
    // leads to another game.
    tally_->gamesBegun = static_cast<std::int64_t>(standing.gamesBegun);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        summary_.wins[seat] = static_cast<std::int64_t>(standing.wins[seat]);
    }
    summary_.rolls = static_cast<std::int64_t>(standing.rolls);
    summary_.captures = static_cast<std::int64_t>(standing.captures);
    summary_.unfinished = static_cast<std::int64_t>(standing.unfinished);
}

}  // namespace tarko::net
