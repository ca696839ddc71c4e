// The instant table and the loop that plays the simulated games.
#include "game/simulation.h"

#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/saved_game.h"
#include "game/settings.h"

namespace tarko {

namespace {

/// The pace and the questions of a game with nobody watching: the clock jumps to every
/// deadline, timers fire in the order they were started, and every question is answered so that
/// games follow each other.
class InstantTable final : public Pacing, public Questions {
public:
    void StartTimer(TimerId id, int /*milliseconds*/) override { pending_[Index(id)] = ++order_; }
    void StopTimer(TimerId id) override { pending_[Index(id)] = 0; }
    std::uint32_t TickCount() override { return now_; }
    void WaitUntil(std::uint32_t deadline) override { now_ = deadline; }

    bool AskYesNo(const std::string& text, MessageIcon /*icon*/) override {
        // Every question comes between two games: each game's clock starts again at 0, so that no
        // run is long enough for the counter to come near its wrap-around, where waits are skipped.
        now_ = 0;
        // "Quit this game?" comes only for an abandoned game; the win's question asks for more.
        return text == kQuitQuestion || playAnother;
    }

    /// Forgets every pending timer: the game they were started for is left behind.
    void ClearTimers() { pending_ = {}; }

    /// Takes the pending timer started first, if any.
    std::optional<int> TakeNextTimer() {
        int best = -1;
        for (int i = 0; i < static_cast<int>(pending_.size()); ++i) {
            if (pending_[i] != 0 && (best < 0 || pending_[i] < pending_[best])) {
                best = i;
            }
        }
        if (best < 0) {
            return std::nullopt;
        }
        pending_[best] = 0;
        return best + 1;
    }

    bool playAnother = true;

private:
    static int Index(TimerId id) { return static_cast<int>(id) - 1; }

    std::array<std::uint64_t, 3> pending_{};  // start order by timer, 0 when not pending
    std::uint64_t order_ = 0;
    std::uint32_t now_ = 0;
};

/// Counts the play and passes every event on.
class Tally final : public GameEvents {
public:
    Tally(SimulationEvents& out, SimulationSummary& summary) : out_(out), summary_(summary) {}

    void GameBegun(int firstSeat) override {
        ++gamesBegun;
        gameRolls = 0;
        out_.GameBegun(firstSeat);
    }
    void Rolled(int seat, int dieValue) override {
        ++gameRolls;
        ++summary_.rolls;
        out_.Rolled(seat, dieValue);
    }
    void Moved(int seat, int marble, int fromHole, int toHole) override {
        out_.Moved(seat, marble, fromHole, toHole);
    }
    void Captured(int marble, int toHole) override {
        ++summary_.captures;
        out_.Captured(marble, toHole);
    }
    void Passed(int seat) override { out_.Passed(seat); }
    void Won(int seat) override {
        ++summary_.wins[seat];
        out_.Won(seat);
    }
    void TurnBoundary(const SavedGame& game) override {
        out_.TurnBoundary(game);
        if (keepBoundaries) {
            boundary = game;
        }
    }

    std::int64_t gamesBegun = 0;
    std::int64_t gameRolls = 0;
    bool keepBoundaries = false;
    std::optional<SavedGame> boundary;  // the last turn boundary not yet resumed

private:
    SimulationEvents& out_;
    SimulationSummary& summary_;
};

}  // namespace

SimulationSummary RunSimulation(const SimulationOptions& options, SimulationEvents& events) {
    SimulationSummary summary;
    if (options.games <= 0) {
        return summary;
    }
    MemoryStore store;
    store.WriteProfileInt(kSettingsSection, "nump", options.players);
    for (const IntKey& key : kStartKeys) {
        if (key.key.starts_with("hum")) {
            store.WriteProfileInt(kSettingsSection, key.key, 0);
        }
    }
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileInt(kSettingsSection, kSkillKeys[s].key,
                              static_cast<int>(options.skills[s]));
    }

    InstantTable table;
    events.WatchClock([&table] { return table.TickCount(); });
    std::uint32_t nextSeed = options.seed;
    SeededDie die([&nextSeed] { return nextSeed++; });  // wraps modulo 2^32
    const GameRoles roles{table, table, die};
    auto game = std::make_unique<Game>(roles, store);
    Tally tally(events, summary);
    tally.keepBoundaries = options.resumeCheck;
    game->AddListener(tally);
    events.Watch(game->state());
    game->OnCreate();
    game->OnNewGame();
    while (true) {
        if (tally.boundary) {
            // The round trip: the text written, read into a new game, which plays on.
            const std::optional<SavedGame> loaded = LoadGameJson(SaveGameJson(*tally.boundary));
            ++summary.resumes;
            if (!loaded || *loaded != *tally.boundary) {
                ++summary.resumeFailures;
            }
            tally.boundary.reset();
            if (loaded) {
                table.ClearTimers();
                game = std::make_unique<Game>(roles, store);
                game->AddListener(tally);
                events.Watch(game->state());
                game->OnCreate();
                game->ResumeGame(*loaded);
            }
        }
        table.playAnother = tally.gamesBegun < options.games;
        const std::optional<int> id = table.TakeNextTimer();
        if (!id) {
            break;  // the last game is over
        }
        if (*id == static_cast<int>(TimerId::Roll) && tally.gameRolls >= options.rollLimit) {
            ++summary.unfinished;
            events.Unfinished(tally.gamesBegun);
            if (tally.gamesBegun >= options.games) {
                break;
            }
            game->OnNewGame();  // the abandoned game's timers are stopped
            continue;
        }
        game->OnTimer(*id);
    }
    return summary;
}

}  // namespace tarko
