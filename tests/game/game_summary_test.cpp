// The figures of a finished game: gathered from the events of whole games, won or abandoned.
#include "game/game_summary.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/simulation.h"
#include "game_fixture.h"

namespace tarko {
namespace {

// A simulation whose every game's figures are kept, and whose wins are noted as told.
class Gatherer final : public SimulationEvents {
public:
    // The summary is built on placeholder and clock, so both are declared before it. Its lambdas
    // look up clock and games through this when they are called: the time is 0 until the run hands
    // over its clock, and 1,000,000 plus the table's count afterwards.
    Gatherer()
        : summary(
              placeholder, [this] { return clock ? 1'000'000 + clock() : 0; },
              [this](const FinishedGame& game) { games.push_back(game); }) {}

    void Watch(const GameState& state) override { summary.Watch(state); }
    void WatchClock(std::function<std::uint32_t()> tickCount) override { clock = tickCount; }
    void Unfinished(std::int64_t /*game*/) override { summary.Abandoned(); }
    void GameBegun(int firstSeat) override { summary.GameBegun(firstSeat); }
    void Rolled(int seat, int dieValue) override { summary.Rolled(seat, dieValue); }
    void Captured(int marble, int toHole) override { summary.Captured(marble, toHole); }
    // Notes the winner apart from the summary, so that a test has something to hold
    // FinishedGame::winner against.
    void Won(int seat) override {
        winners.push_back(seat);
        summary.Won(seat);
    }

    GameState placeholder;
    std::function<std::uint32_t()> clock;
    GameSummary summary;
    std::vector<FinishedGame> games;
    std::vector<int> winners;
};

// Adds up the figures of the single games and holds the sums against the totals RunSimulation
// counts itself, so that a roll or capture lost or counted twice shows up.
TEST(GameSummary, EveryGameOfARunIsSummedUpAsTheRunCountsIt) {
    for (int players : {2, 3, 4}) {
        Gatherer gatherer;
        const SimulationSummary run =
            RunSimulation({.games = 40, .players = players, .seed = 7}, gatherer);
        ASSERT_EQ(gatherer.games.size(), 40u);
        std::int64_t rolls = 0;
        std::int64_t captures = 0;
        for (std::size_t g = 0; g < gatherer.games.size(); ++g) {
            const FinishedGame& game = gatherer.games[g];
            rolls += game.rolls;
            captures += game.captures;
            EXPECT_FALSE(game.abandoned);
            EXPECT_EQ(game.winner, gatherer.winners[g]);
            EXPECT_EQ(game.players, players);
            ASSERT_EQ(game.seats.size(), static_cast<std::size_t>(players));
            EXPECT_GE(game.turns, 1);
            // A turn has at least one roll and may have extra ones, so the rolls are the upper
            // bound of the turns.
            EXPECT_LE(game.turns, game.rolls);
            EXPECT_GT(game.durationMs, 0);  // the table's clock moves on by the game's own waits
            for (const SeatOutcome& seat : game.seats) {
                EXPECT_EQ(seat.kind, SeatKind::Computer);
                EXPECT_EQ(seat.colour, seat.seat);
                // Compared by seat number, not by position in the list: two players sit at seats 0
                // and 2.
                if (seat.seat == game.winner) {
                    EXPECT_EQ(seat.place, 1);
                    EXPECT_EQ(seat.home, kMarblesPerSeat);
                } else {
                    EXPECT_GT(seat.place, 1);
                    EXPECT_LT(seat.home, kMarblesPerSeat);
                }
            }
        }
        EXPECT_EQ(rolls, run.rolls);
        EXPECT_EQ(captures, run.captures);
    }
}

// The limit of 60 rolls ends each game through Unfinished, which the Gatherer passes on as
// Abandoned; the winner is then -1, and no seat has all its marbles home.
TEST(GameSummary, AGameCutShortIsAbandonedWithNoWinner) {
    Gatherer gatherer;
    RunSimulation({.games = 2, .players = 4, .seed = 3, .rollLimit = 60}, gatherer);
    ASSERT_EQ(gatherer.games.size(), 2u);
    for (const FinishedGame& game : gatherer.games) {
        EXPECT_TRUE(game.abandoned);
        EXPECT_EQ(game.winner, -1);
        EXPECT_EQ(game.rolls, 60);
        for (const SeatOutcome& seat : game.seats) {
            EXPECT_LT(seat.home, kMarblesPerSeat);
        }
    }
}

// The winner is first and the others rank by marbles home, a shared place using up the one after
// it. With seat 2 the winner and counts of 3, 3, 4 and 0, seats 0 and 1 are both second and seat 3
// is fourth, not third. With no winner, counts of 1, 1 and 2 put seat 2 first by its count alone.
TEST(GameSummary, PlacesGoByMarblesHomeAfterTheWinnerAndEqualCountsShareOne) {
    struct Case {
        int winner;
        std::vector<int> home;    // by seat
        std::vector<int> places;  // expected, by seat
    };
    for (const Case& c : {Case{0, {4, 2, 3, 1}, {1, 3, 2, 4}}, Case{2, {3, 3, 4, 0}, {2, 2, 1, 4}},
                          Case{-1, {1, 1, 2}, {2, 2, 1}}, Case{1, {0, 4}, {2, 1}}}) {
        FinishedGame game;
        game.winner = c.winner;
        for (std::size_t s = 0; s < c.home.size(); ++s) {
            SeatOutcome seat;
            seat.seat = static_cast<int>(s);
            seat.home = c.home[s];
            game.seats.push_back(seat);
        }
        RankSeats(game);
        for (std::size_t s = 0; s < c.home.size(); ++s) {
            EXPECT_EQ(game.seats[s].place, c.places[s]) << "winner " << c.winner << " seat " << s;
        }
    }
}

class GameSummaryInWindow : public testing::GameTest {};

// The summary reads the live game's state, but its clock is the local now, which the test moves by
// hand: 65000 less 5000 gives the 60000 ms expected, however long the host's timers ran.
TEST_F(GameSummaryInWindow, NewGameDuringAGameRecordsItAbandonedWithThePeopleAndSkills) {
    Make({.players = 3, .humans = {1, 0, 0, 0}});
    std::int64_t now = 5000;
    std::vector<FinishedGame> games;
    GameSummary summary(
        game->state(), [&now] { return now; },
        [&games](const FinishedGame& game) { games.push_back(game); });
    game->AddListener(summary);
    // Set before the game begins. The record must show 2 and 0 for seats 1 and 2; the last entry
    // belongs to a seat that three players leave empty.
    state().settings.skill = {1, 2, 0, 1};
    game->OnNewGame();
    host.RunFor(20000);  // computers' turns, until the person is to roll
    // The first game is still under way, so nothing is handed over yet; the second OnNewGame is
    // what closes it.
    EXPECT_TRUE(games.empty());
    now = 65000;
    game->OnNewGame();
    ASSERT_EQ(games.size(), 1u);
    const FinishedGame& abandoned = games[0];
    EXPECT_TRUE(abandoned.abandoned);
    EXPECT_EQ(abandoned.startedMs, 5000);
    EXPECT_EQ(abandoned.durationMs, 60000);
    ASSERT_EQ(abandoned.seats.size(), 3u);
    EXPECT_EQ(abandoned.seats[0].kind, SeatKind::PersonHere);
    EXPECT_EQ(abandoned.seats[0].name, "Player");
    EXPECT_EQ(abandoned.seats[1].kind, SeatKind::Computer);
    EXPECT_EQ(abandoned.seats[1].skill, 2);
    EXPECT_EQ(abandoned.seats[2].skill, 0);
}

}  // namespace
}  // namespace tarko
