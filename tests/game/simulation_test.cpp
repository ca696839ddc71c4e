// Headless games between computer seats: a soak over many games, and the run's seeding.
#include "game/simulation.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/die_generator.h"
#include "game/game.h"
#include "rules/board.h"

namespace tarko {
namespace {

/// Checks the game's marble table after every move and capture, and keeps a table of its own,
/// moved by the events alone, which must agree with it.
class Referee final : public SimulationEvents {
public:
    explicit Referee(int players) : players_(players) {}

    void Watch(const GameState& state) override { game_ = &state; }

    void GameBegun(int firstSeat) override {
        firstSeats.push_back(firstSeat);
        SetUpBoard(board_, 1, players_, {0, 1, 2, 3});
        rollsPerGame.push_back(0);
    }
    void Rolled(int seat, int dieValue) override {
        rolls.push_back(dieValue);
        EXPECT_GE(dieValue, 1);
        EXPECT_LE(dieValue, 6);
        EXPECT_TRUE(SeatPlays(seat, players_));
        ++rollsPerGame.back();
    }
    void Moved(int seat, int marble, int fromHole, int toHole) override {
        EXPECT_EQ(marble / kMarblesPerSeat, seat);
        EXPECT_EQ(HoleNumberOf(board_.layout, board_.marbles[marble].hole), fromHole);
        board_.marbles[marble].hole = board_.layout.holes[toHole];
        lastMover_ = marble;
        ++moves;
        // Until the capture that may follow, the mover may share its hole with its victim only.
        CheckAfterMove(true);
    }
    void Captured(int marble, int toHole) override {
        EXPECT_NE(marble / kMarblesPerSeat, lastMover_ / kMarblesPerSeat);
        EXPECT_EQ(board_.marbles[marble].hole, board_.marbles[lastMover_].hole);
        EXPECT_LT(toHole, kStartHoleCount);
        board_.marbles[marble].hole = board_.layout.holes[toHole];
        CheckAfterMove(false);
    }
    void Won(int seat) override {
        for (int m = seat * kMarblesPerSeat; m < (seat + 1) * kMarblesPerSeat; ++m) {
            EXPECT_GE(HoleNumberOf(board_.layout, board_.marbles[m].hole), kFirstHomeHole);
        }
    }
    void Unfinished(std::int64_t game) override {
        unfinished.push_back(game);
        if (!expectUnfinished) {
            ADD_FAILURE() << "game " << game;
        }
    }

    bool expectUnfinished = false;
    std::vector<std::int64_t> unfinished;
    std::vector<int> firstSeats;
    std::vector<int> rolls;
    std::vector<std::int64_t> rollsPerGame;
    std::int64_t moves = 0;

private:
    void CheckAfterMove(bool captureMayFollow) {
        ASSERT_NE(game_, nullptr);
        ASSERT_TRUE(IsBoardConsistent(game_->board));
        for (int m = 0; m < kMarbleCount; ++m) {
            ASSERT_EQ(game_->board.marbles[m].hole, board_.marbles[m].hole) << m;
        }
        if (!captureMayFollow) {
            // No two marbles ever share a hole once a move is over.
            for (int a = 0; a < kMarbleCount; ++a) {
                for (int b = a + 1; b < kMarbleCount; ++b) {
                    ASSERT_NE(board_.marbles[a].hole, board_.marbles[b].hole) << a << " " << b;
                }
            }
        }
    }

    int players_;
    const GameState* game_ = nullptr;
    Board board_;
    int lastMover_ = 0;
};

TEST(SimulationTest, TenThousandGamesAllFinishWithAConsistentBoardAfterEveryMove) {
    struct Row {
        int players;
        std::int64_t games;
    };
    const Row rows[] = {{2, 3000}, {3, 3000}, {4, 4000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.players);
        Referee referee(row.players);
        const SimulationSummary summary =
            RunSimulation({.games = row.games, .players = row.players, .seed = 7}, referee);
        EXPECT_EQ(summary.unfinished, 0);
        std::int64_t wins = 0;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            wins += summary.wins[seat];
            if (!SeatPlays(seat, row.players)) {
                EXPECT_EQ(summary.wins[seat], 0);
            }
        }
        EXPECT_EQ(wins, row.games);
        EXPECT_EQ(static_cast<std::int64_t>(referee.firstSeats.size()), row.games);
        EXPECT_EQ(static_cast<std::int64_t>(referee.rolls.size()), summary.rolls);
    }
}

TEST(SimulationTest, GamesFollowEachOtherAsNewGameDoes) {
    Referee referee(3);
    RunSimulation({.games = 5, .players = 3, .seed = 1}, referee);
    EXPECT_EQ(referee.firstSeats, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(SimulationTest, RollKOfTheRunIsSeededWithTheSeedPlusK) {
    // The seeds wrap around past 2^32 - 1.
    Referee referee(4);
    const SimulationSummary summary =
        RunSimulation({.games = 1, .players = 4, .seed = 4294967294u}, referee);
    ASSERT_EQ(static_cast<std::int64_t>(referee.rolls.size()), summary.rolls);
    ASSERT_GE(referee.rolls.size(), 3u);
    EXPECT_EQ(referee.rolls[0], RollDie(4294967294u));
    EXPECT_EQ(referee.rolls[1], RollDie(4294967295u));
    EXPECT_EQ(referee.rolls[2], RollDie(0));
    for (std::size_t k = 3; k < referee.rolls.size(); ++k) {
        ASSERT_EQ(referee.rolls[k], RollDie(static_cast<std::uint32_t>(k - 2))) << k;
    }
}

TEST(SimulationTest, AGameWithoutAWinnerAfterTheRollLimitIsAbandoned) {
    Referee first(2);
    const SimulationSummary played = RunSimulation({.games = 1, .players = 2, .seed = 3}, first);
    ASSERT_EQ(first.rollsPerGame.size(), 1u);
    const std::int64_t rolls = first.rollsPerGame[0];

    // The limit is checked before each roll: a win on the last roll allowed still counts.
    Referee atLimit(2);
    const SimulationSummary won =
        RunSimulation({.games = 1, .players = 2, .seed = 3, .rollLimit = rolls}, atLimit);
    EXPECT_EQ(won.wins, played.wins);
    EXPECT_TRUE(atLimit.unfinished.empty());

    // One roll fewer, and the game is cut short.
    Referee oneShort(2);
    oneShort.expectUnfinished = true;
    const SimulationSummary cut =
        RunSimulation({.games = 1, .players = 2, .seed = 3, .rollLimit = rolls - 1}, oneShort);
    EXPECT_EQ(oneShort.unfinished, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(cut.rolls, rolls - 1);
    EXPECT_EQ(cut.wins, (std::array<std::int64_t, 4>{}));
}

TEST(SimulationTest, AfterAnAbandonedGameTheNextBeginsAsAfterAWin) {
    // No game can be won in ten rolls.
    Referee referee(4);
    referee.expectUnfinished = true;
    const SimulationSummary summary =
        RunSimulation({.games = 5, .players = 4, .seed = 1, .rollLimit = 10}, referee);
    EXPECT_EQ(referee.unfinished, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(referee.firstSeats, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(referee.rollsPerGame, (std::vector<std::int64_t>(5, 10)));
    EXPECT_EQ(summary.unfinished, 5);
    EXPECT_EQ(summary.rolls, 50);
}

// The game's signature: these figures change only when the rules, the computer player or the turn
// cycle change. A refactor must keep them; a deliberate change of behaviour updates them.
TEST(SimulationTest, SignatureOfTwoHundredGames) {
    struct Row {
        int players;
        std::array<std::int64_t, 4> wins;
        std::int64_t rolls;
        std::int64_t captures;
    };
    const Row rows[] = {
        {2, {106, 0, 94, 0}, 29166, 927},
        {3, {68, 53, 79, 0}, 53128, 3709},
        {4, {57, 57, 43, 43}, 79751, 7632},
    };
    for (const Row& row : rows) {
        SimulationEvents quiet;
        const SimulationSummary summary =
            RunSimulation({.games = 200, .players = row.players, .seed = 1}, quiet);
        EXPECT_EQ(summary.wins, row.wins) << row.players;
        EXPECT_EQ(summary.rolls, row.rolls) << row.players;
        EXPECT_EQ(summary.captures, row.captures) << row.players;
    }
}

// Easy and Strong are pinned as Classic is: a change of their moves changes these lines.
TEST(SimulationTest, SignatureOfMixedSkills) {
    using enum Skill;
    struct Row {
        std::int64_t games;
        int players;
        std::uint32_t seed;
        std::array<Skill, kSeatCount> skills;
        std::array<std::int64_t, 4> wins;
        std::int64_t rolls;
        std::int64_t captures;
    };
    const Row rows[] = {
        {40, 4, 1, {Strong, Easy, Classic, Strong}, {16, 3, 11, 10}, 14918, 1347},
        {60, 2, 1, {Strong, Easy, Classic, Easy}, {37, 0, 23, 0}, 8619, 314},
        {100, 3, 7, {Easy, Strong, Classic, Classic}, {15, 42, 43, 0}, 26104, 1713},
    };
    for (const Row& row : rows) {
        SimulationEvents quiet;
        const SimulationSummary summary = RunSimulation(
            {.games = row.games, .players = row.players, .seed = row.seed, .skills = row.skills},
            quiet);
        EXPECT_EQ(summary.wins, row.wins) << row.players;
        EXPECT_EQ(summary.rolls, row.rolls) << row.players;
        EXPECT_EQ(summary.captures, row.captures) << row.players;
    }
}

TEST(SimulationTest, TheSameRunGivesTheSameOutcome) {
    SimulationEvents quiet;
    const SimulationSummary first = RunSimulation({.games = 200, .players = 4, .seed = 99}, quiet);
    const SimulationSummary second = RunSimulation({.games = 200, .players = 4, .seed = 99}, quiet);
    EXPECT_EQ(first.wins, second.wins);
    EXPECT_EQ(first.rolls, second.rolls);
    EXPECT_EQ(first.captures, second.captures);
}

// The skills tell apart even over a few hundred games: Strong beats Classic head to head, and Easy
// wins well under a fair quarter against three Classic seats. Fixed seeds: the figures are exact,
// the bounds leave room for a change of the players' details.
TEST(SimulationTest, StrongBeatsClassicAndEasyTrailsIt) {
    struct Row {
        int games;
        int players;
        std::array<Skill, 4> skills;
        int seat;
        std::int64_t atLeast;
        std::int64_t atMost;
    };
    constexpr Skill E = Skill::Easy, C = Skill::Classic, S = Skill::Strong;
    const Row rows[] = {
        {100, 2, {S, C, C, C}, 0, 55, 100}, {200, 4, {E, C, C, C}, 0, 0, 36},  // at most 18 %
    };
    for (const Row& row : rows) {
        SimulationEvents quiet;
        const SimulationSummary summary = RunSimulation(
            {.games = row.games, .players = row.players, .seed = 5, .skills = row.skills}, quiet);
        EXPECT_EQ(summary.unfinished, 0);
        EXPECT_GE(summary.wins[row.seat], row.atLeast) << row.players << " players";
        EXPECT_LE(summary.wins[row.seat], row.atMost) << row.players << " players";
    }
}

}  // namespace
}  // namespace tarko
