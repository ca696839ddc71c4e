// Saving a game at a turn boundary and going on from it: the same play as the game never
// interrupted, the turn picked up as it was, the saved seats until the game ends, and no save of
// a half-made move.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/saved_game.h"
#include "game_fixture.h"
#include "rules/moves.h"

namespace tarko::testing {
namespace {

/// Writes down the play and keeps the last turn boundary.
class PlayLog final : public GameEvents {
public:
    void GameBegun(int firstSeat) override { Add("game", firstSeat); }
    void Rolled(int seat, int dieValue) override { Add("roll", seat, dieValue); }
    void Moved(int seat, int marble, int fromHole, int toHole) override {
        Add("move", seat, marble, fromHole, toHole);
        if (captureMoves) {
            capturedDuringMoves.push_back(game->CaptureGame());
        }
    }
    void Captured(int marble, int toHole) override { Add("capture", marble, toHole); }
    void Passed(int seat) override { Add("pass", seat); }
    void Won(int seat) override {
        Add("win", seat);
        won = true;
    }
    void TurnBoundary(const SavedGame& saved) override {
        ++boundaries;
        last = saved;
        EXPECT_EQ(game->CaptureGame(), saved);  // a save at the boundary takes the same game
    }

    std::vector<std::string> lines;
    int boundaries = 0;
    std::optional<SavedGame> last;
    bool won = false;
    const Game* game = nullptr;  // the game played, asked for a save at every turn boundary
    bool captureMoves = false;   // and during every move
    std::vector<std::optional<SavedGame>> capturedDuringMoves;

private:
    template <typename... Values>
    void Add(const char* what, Values... values) {
        std::string line = what;
        ((line += ' ' + std::to_string(values)), ...);
        lines.push_back(line);
    }
};

/// One game of computer seats on virtual time to its win, saved at turn boundary `resumeAt`
/// (none when 0), read back from its text into a new game on the same host and continued there.
struct PlayedGame {
    std::vector<std::string> play;
    int boundaries = 0;
};

PlayedGame PlayGame(int players, std::uint32_t seed, const std::array<int, kSeatCount>& skills,
                    int resumeAt) {
    FakeHost host;
    host.SeedDice(seed);
    host.answers.push_back({.yes = false});  // no other game after the win
    MemoryStore store;
    store.WriteProfileInt(kSettingsSection, "nump", players);
    for (int s = 0; s < kSeatCount; ++s) {
        store.WriteProfileInt(kSettingsSection, kStartKeys[4 + s].key, 0);
        store.WriteProfileInt(kSettingsSection, kSkillKeys[s].key, skills[s]);
    }
    PlayLog log;
    auto game = std::make_unique<Game>(host.Roles(), store);
    host.Attach(*game);
    log.game = game.get();
    game->AddListener(log);
    game->OnCreate();
    game->OnNewGame();
    bool resumed = false;
    // Turn boundaries lie at least a turn's pause apart: a step shorter than that meets each one.
    constexpr std::uint32_t kStepMs = kNextTurnMs / 2;
    for (int step = 0; !log.won && step < 10'000'000; ++step) {
        if (!resumed && log.boundaries == resumeAt) {
            const std::optional<SavedGame> loaded = LoadGameJson(SaveGameJson(*log.last));
            EXPECT_EQ(loaded, log.last);
            if (!loaded) {
                break;
            }
            game = std::make_unique<Game>(host.Roles(), store);
            host.Attach(*game);
            log.game = game.get();
            game->AddListener(log);
            game->OnCreate();
            game->ResumeGame(*loaded);
            resumed = true;
        }
        host.RunFor(kStepMs);
        host.ClearLog();
    }
    EXPECT_TRUE(log.won);
    EXPECT_TRUE(resumeAt == 0 || resumed);
    return {log.lines, log.boundaries};
}

TEST(ResumeTest, AGameResumedAtAnyTurnBoundaryPlaysOnAsIfNeverInterrupted) {
    std::mt19937 random(14);
    for (int trial = 0; trial < 24; ++trial) {
        const int players = 2 + trial % 3;
        const auto seed = static_cast<std::uint32_t>(random());
        std::array<int, kSeatCount> skills{};
        for (int& skill : skills) {
            skill = static_cast<int>(random() % 3);
        }
        SCOPED_TRACE(::testing::Message() << "players " << players << " seed " << seed);
        const PlayedGame whole = PlayGame(players, seed, skills, 0);
        ASSERT_GT(whole.boundaries, 1);
        const int at = 1 + static_cast<int>(random() % static_cast<unsigned>(whole.boundaries));
        SCOPED_TRACE(::testing::Message() << "resumed at boundary " << at);
        const PlayedGame resumed = PlayGame(players, seed, skills, at);
        EXPECT_EQ(resumed.play, whole.play);
    }
}

class ResumeGameTest : public GameTest {
protected:
    /// A game of four with the person at seat 0: a marble out on its entry hole.
    SavedGame Saved() {
        SavedGame saved;
        saved.firstSeat = 2;
        saved.dieValue = 5;
        saved.dieShown = 1;
        const std::array<const char*, kSeatCount> names{"Ann", "Bob", "Cy", "Dee"};
        for (int s = 0; s < kSeatCount; ++s) {
            SavedSeat& seat = saved.seats[s];
            seat.name = names[s];
            seat.colour = 5 - s;
            seat.isHuman = s == 0 ? 1 : 0;
            const int first = LandmarksOf(s).firstStartHole;
            seat.holes = {first, first + 1, first + 2, first + 3};
        }
        saved.seats[0].holes[0] = LandmarksOf(0).entryHole;
        return saved;
    }
};

TEST_F(ResumeGameTest, TheTurnGoesOnAsItWas) {
    struct Row {
        const char* what;
        int currentSeat;
        int awaitingPick;
        int dieShown;
        bool rollDieEnabled;
        bool turnTimer;
        const char* status;
    };
    const Row rows[] = {
        {"a person begins the game", 0, 0, 0, true, false, "Ann's turn."},
        {"a person has rolled and picks", 0, 1, 1, false, false, "Ann's turn."},
        {"a computer's turn after a roll", 1, 0, 1, false, true, "Bob's turn."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Remake();
        SavedGame saved = Saved();
        saved.currentSeat = row.currentSeat;
        saved.awaitingPick = row.awaitingPick;
        saved.dieShown = row.dieShown;
        game->ResumeGame(saved);

        EXPECT_EQ(state().welcomeShown, 0);
        EXPECT_FALSE(host.IsPending(TimerId::Welcome));
        EXPECT_EQ(state().gameInProgress, 1);
        EXPECT_EQ(state().statusText, row.status);
        EXPECT_EQ(state().rollDieEnabled == 1, row.rollDieEnabled);
        EXPECT_EQ(state().awaitingPick, row.awaitingPick);
        EXPECT_EQ(state().dieShown, row.dieShown);
        EXPECT_EQ(state().dieValue, 5);
        EXPECT_EQ(host.IsPending(TimerId::Turn), row.turnTimer);
        if (row.turnTimer) {
            EXPECT_EQ(host.DeadlineOf(TimerId::Turn), host.now + kNextTurnMs);
        }
        EXPECT_FALSE(host.IsPending(TimerId::Roll));
        EXPECT_EQ(HoleOf(0), LandmarksOf(0).entryHole);
        EXPECT_EQ(state().board.marbles[4].colour, 4);
        EXPECT_EQ(game->CaptureGame(), saved);
        if (row.awaitingPick == 1) {
            // The person who had rolled a 5 moves the marble out with a click on it.
            const Rect destination = FindDestination(state().board, 0, 5);
            game->OnLButtonDown(Inside(LandmarksOf(0).entryHole));
            EXPECT_EQ(state().board.marbles[0].hole, destination);
            EXPECT_EQ(state().currentSeat, 1);
        }
    }
}

TEST_F(ResumeGameTest, TheSavedSeatsHoldUntilTheGameEnds) {
    store.WriteProfileString(kSettingsSection, "name2", "Stored");
    Make({.players = 2});
    game->ResumeGame(Saved());
    EXPECT_EQ(state().settings.playerCount, 4);
    EXPECT_EQ(state().settings.playerName[1], "Bob");
    EXPECT_EQ(game->TurnText(0), "Ann's turn.");

    game->OnNewGame();  // "Quit this game?" answered Yes
    EXPECT_EQ(state().settings.playerCount, 2);
    EXPECT_EQ(state().settings.playerName[1], "Stored");
    EXPECT_EQ(state().board.marbles[0].colour, 0);
    // The seat after the saved game's first seat begins.
    EXPECT_EQ(state().currentSeat, 0);
    EXPECT_EQ(state().firstSeat, 0);
}

TEST_F(ResumeGameTest, EveryTurnBoundaryIsToldAndASaveNeverTakesAHalfMadeMove) {
    Make();
    PlayLog log;
    log.game = game.get();
    log.captureMoves = true;
    game->AddListener(log);
    EXPECT_EQ(game->CaptureGame(), std::nullopt);  // no game yet

    game->OnNewGame();
    ASSERT_EQ(log.boundaries, 1);
    EXPECT_EQ(log.last->awaitingPick, 0);
    EXPECT_EQ(log.last->currentSeat, 0);

    PersonRolls(6);
    ASSERT_EQ(log.boundaries, 2);
    const SavedGame picking = *log.last;
    EXPECT_EQ(picking.awaitingPick, 1);
    EXPECT_EQ(picking.dieShown, 1);
    EXPECT_EQ(picking.dieValue, 6);

    game->OnLButtonDown(Inside(0));
    // Asked while the marble was on its way, the game gave the board from before the move.
    ASSERT_EQ(log.capturedDuringMoves.size(), 1u);
    EXPECT_EQ(log.capturedDuringMoves[0], picking);
    // The 6 gives another roll: a boundary of its own, with the marble out.
    ASSERT_EQ(log.boundaries, 3);
    EXPECT_EQ(log.last->extraRoll, 1);
    EXPECT_EQ(log.last->awaitingPick, 0);
    EXPECT_EQ(log.last->seats[0].holes[0], LandmarksOf(0).entryHole);
    EXPECT_EQ(game->CaptureGame(), log.last);
}

}  // namespace
}  // namespace tarko::testing
