// A game's inputs and die faces are enough to rebuild it: games of persons and computers of every
// skill, at both sizes, are recorded as the game tells its inputs, then applied to a new game on
// the recorded faces, and every turn boundary and the outcome come back the same.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "fake_host.h"
#include "game/die_source.h"
#include "game/game.h"
#include "game/settings.h"
#include "rules/moves.h"

namespace tarko::testing {
namespace {

// Virtual time lets the timers fire in steps shorter than any pause of the game.
constexpr std::uint32_t kStepMs = 100;
constexpr int kStepLimit = 2'000'000;

/// Everything a game tells that the rebuilt game must tell again, and its inputs and faces.
struct Record final : GameEvents {
    void InputTaken(const Input& input) override { inputs.push_back(input); }
    void Rolled(int /*seat*/, int dieValue) override { faces.push_back(dieValue); }
    void Captured(int /*marble*/, int /*toHole*/) override { ++captures; }
    void Won(int seat) override { ++wins[static_cast<std::size_t>(seat)]; }
    void TurnBoundary(const SavedGame& game) override { boundaries.push_back(game); }

    std::vector<Input> inputs;
    std::vector<int> faces;
    std::vector<SavedGame> boundaries;
    std::array<int, kSeatCount> wins{};
    int captures = 0;
};

/// A person played by the test: a seeded choice between going into the center hole or past it.
class CoinTosser final : public SeatController {
public:
    explicit CoinTosser(std::mt19937& random) : random_(random) {}
    bool TakesCenterHole(int /*marble*/) override { return random_() % 2 == 0; }

private:
    std::mt19937& random_;
};

/// The recorded answers to the center-hole question, given in their order.
class RecordedAnswers final : public SeatController {
public:
    explicit RecordedAnswers(std::vector<bool> answers) : answers_(std::move(answers)) {}
    bool TakesCenterHole(int /*marble*/) override {
        EXPECT_LT(next_, answers_.size()) << "asked more often than in the recorded game";
        return next_ < answers_.size() && answers_[next_++];
    }
    bool AllGiven() const { return next_ == answers_.size(); }

private:
    std::vector<bool> answers_;
    std::size_t next_ = 0;
};

struct Table {
    int players = 4;
    int scale = 1;
    std::array<int, kSeatCount> humans{};
    std::array<int, kSeatCount> skills{};
};

void WriteTable(MemoryStore& store, const Table& table) {
    store.WriteProfileInt(kSettingsSection, "nump", table.players);
    store.WriteProfileInt(kSettingsSection, "bsize", table.scale);
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileInt(kSettingsSection, kStartKeys[4 + s].key, table.humans[s]);
        store.WriteProfileInt(kSettingsSection, kSkillKeys[s].key, table.skills[s]);
    }
}

/// Plays `games` games one after another at `table`: the persons roll as soon as they may and
/// pick a random marble of theirs, now and then one that cannot move first.
Record PlayAndRecord(const Table& table, int games, std::uint32_t seed) {
    std::mt19937 random(seed);
    FakeHost host;
    host.SeedDice(seed);
    for (int g = 1; g < games; ++g) {
        host.answers.push_back({.yes = true});  // "Play another game?"
    }
    host.answers.push_back({.yes = false});
    MemoryStore store;
    WriteTable(store, table);
    Game game(host.Roles(), store);
    host.Attach(game);
    Record record;
    game.AddListener(record);
    CoinTosser person(random);
    for (int s = 0; s < kSeatCount; ++s) {
        game.SetController(s, person);
    }
    game.OnCreate();
    game.OnNewGame();
    const GameState& state = game.state();
    for (int step = 0; step < kStepLimit && state.gameInProgress == 1; ++step) {
        // A roll takes its time: Roll Die stays enabled until the die shows.
        if (state.rollDieEnabled == 1 && state.settings.isHuman[state.currentSeat] == 1 &&
            !host.IsPending(TimerId::Roll)) {
            game.OnRollDie();
        } else if (state.awaitingPick == 1) {
            std::vector<int> movable;
            std::vector<int> stuck;
            for (int k = 0; k < kMarblesPerSeat; ++k) {
                const int m = state.currentSeat * kMarblesPerSeat + k;
                const bool moves = !FindDestination(state.board, m, state.dieValue).IsEmpty();
                (moves ? movable : stuck).push_back(m);
            }
            if (!stuck.empty() && random() % 8 == 0) {
                EXPECT_FALSE(game.Apply(PickInput{stuck[random() % stuck.size()]}));
            }
            game.Apply(PickInput{movable[random() % movable.size()]});
        } else {
            host.RunFor(kStepMs);
        }
        host.ClearLog();
    }
    EXPECT_EQ(state.gameInProgress, 0) << "the last game did not end";
    return record;
}

/// Applies `recorded`'s inputs to a new game on its faces, each once the game waits for it.
Record Replay(const Table& table, const Record& recorded) {
    FakeHost host;
    SuppliedFaces faces;
    for (const int face : recorded.faces) {
        faces.Supply(face);
    }
    // The win's question is answered No: the next game comes from the recorded inputs.
    for (std::size_t g = 0; g < recorded.inputs.size(); ++g) {
        host.answers.push_back({.yes = false});
    }
    // Only the size comes from the store: the seats come with the recorded New Game.
    MemoryStore store;
    store.WriteProfileInt(kSettingsSection, "bsize", table.scale);
    Game game(GameRoles{host, host, faces, &host, &host, &host}, store);
    host.Attach(game);
    Record record;
    game.AddListener(record);
    std::vector<bool> answers;
    std::vector<Input> applied;
    for (const Input& input : recorded.inputs) {
        if (const auto* answer = std::get_if<CenterHoleInput>(&input)) {
            answers.push_back(answer->takesCenter);
        } else {
            applied.push_back(input);
        }
    }
    RecordedAnswers controller(answers);
    for (int s = 0; s < kSeatCount; ++s) {
        game.SetController(s, controller);
    }
    game.OnCreate();
    const GameState& state = game.state();
    int steps = 0;
    // An input waits for the game to wait for it, and for a roll under way to end.
    const auto ready = [&](const Input& input) {
        if (host.IsPending(TimerId::Roll)) {
            return false;
        }
        return std::holds_alternative<NewGameInput>(input) ? state.gameInProgress == 0
                                                           : game.Apply(input);
    };
    for (const Input& input : applied) {
        const bool newGame = std::holds_alternative<NewGameInput>(input);
        while (steps < kStepLimit && !ready(input)) {
            host.RunFor(kStepMs);
            host.ClearLog();
            ++steps;
        }
        if (newGame) {
            game.Apply(input);
        }
    }
    while (steps++ < kStepLimit && state.gameInProgress == 1) {
        host.RunFor(kStepMs);
        host.ClearLog();
    }
    EXPECT_TRUE(controller.AllGiven());
    EXPECT_TRUE(faces.empty()) << "fewer rolls than in the recorded game";
    return record;
}

TEST(ReplayTest, TheInputsAndFacesOfAGameRebuildItExactly) {
    std::mt19937 random(21);
    int gamesPlayed = 0;
    int centerAnswers = 0;
    for (int session = 0; session < 100; ++session) {
        Table table;
        table.players = 2 + session % 3;
        table.scale = 1 + session % 2;
        for (int s = 0; s < kSeatCount; ++s) {
            table.humans[s] = random() % 3 == 0 ? 1 : 0;
            // Strong reads many positions a move: a few of its seats are enough.
            table.skills[s] = random() % 6 == 0 ? 2 : static_cast<int>(random() % 2);
        }
        const auto seed = static_cast<std::uint32_t>(random());
        SCOPED_TRACE(::testing::Message() << "session " << session << " seed " << seed);
        const Record recorded = PlayAndRecord(table, 2, seed);
        const Record replayed = Replay(table, recorded);
        ASSERT_EQ(replayed.boundaries.size(), recorded.boundaries.size());
        for (std::size_t b = 0; b < recorded.boundaries.size(); ++b) {
            ASSERT_EQ(replayed.boundaries[b], recorded.boundaries[b]) << "turn boundary " << b;
        }
        EXPECT_EQ(replayed.wins, recorded.wins);
        EXPECT_EQ(replayed.captures, recorded.captures);
        EXPECT_EQ(replayed.faces, recorded.faces);
        gamesPlayed += recorded.wins[0] + recorded.wins[1] + recorded.wins[2] + recorded.wins[3];
        for (const Input& input : recorded.inputs) {
            centerAnswers += std::holds_alternative<CenterHoleInput>(input) ? 1 : 0;
        }
    }
    EXPECT_EQ(gamesPlayed, 200);
    EXPECT_GT(centerAnswers, 0);  // the center-hole answers were part of what was rebuilt
}

}  // namespace
}  // namespace tarko::testing
