// Headless games between computer seats: a soak over many games, and the run's seeding.
#include "game/simulation.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/die_generator.h"
#include "game/game.h"
#include "rules/board.h"

namespace tarko {
namespace {

/// Checks the marble table after every move and capture; to reach the board it needs the game,
/// which the simulation keeps to itself, so it rebuilds the table from the events instead.
class Referee final : public SimulationEvents {
public:
    explicit Referee(int players) : players_(players) {}

    void GameBegun(int firstSeat) override {
        firstSeats.push_back(firstSeat);
        SetUpBoard(board_, 1, players_, {0, 1, 2, 3});
        rollsThisGame_ = 0;
    }
    void Rolled(int seat, int dieValue) override {
        rolls.push_back(dieValue);
        EXPECT_GE(dieValue, 1);
        EXPECT_LE(dieValue, 6);
        EXPECT_TRUE(SeatPlays(seat, players_));
        ++rollsThisGame_;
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
    void Unfinished(std::int64_t game) override { ADD_FAILURE() << "game " << game; }

    std::vector<int> firstSeats;
    std::vector<int> rolls;
    std::int64_t moves = 0;

private:
    void CheckAfterMove(bool captureMayFollow) {
        ASSERT_TRUE(IsBoardConsistent(board_));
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
    Board board_;
    int lastMover_ = 0;
    std::int64_t rollsThisGame_ = 0;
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

TEST(SimulationTest, TheSameRunGivesTheSameOutcome) {
    SimulationEvents quiet;
    const SimulationSummary first = RunSimulation({.games = 200, .players = 4, .seed = 99}, quiet);
    const SimulationSummary second = RunSimulation({.games = 200, .players = 4, .seed = 99}, quiet);
    EXPECT_EQ(first.wins, second.wins);
    EXPECT_EQ(first.rolls, second.rolls);
    EXPECT_EQ(first.captures, second.captures);
}

}  // namespace
}  // namespace tarko
