#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board_fixture.h"
#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"
#include "rules/strong_player.h"

namespace tarko {
namespace {

struct StrongCase {
    const char* what;
    std::vector<std::pair<int, int>> placements;  // (marble, hole) moved from the start board
    int die;
    int marble;  // the marble of seat 0 that Strong must move
};

class StrongChoice : public ::testing::TestWithParam<StrongCase> {};

TEST_P(StrongChoice, TakesTheObviousMove) {
    const StrongCase& c = GetParam();
    for (const int players : {2, 4}) {
        Board board = testing::StartBoard(1, players);
        for (const auto& [marble, hole] : c.placements)
            board.marbles[marble].hole = board.layout.holes[hole];
        EXPECT_EQ(StrongMove(board, 0, c.die).marble, c.marble) << c.what << ", " << players;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, StrongChoice,
    ::testing::Values(
        // Seat 2's marble on 33 is three ahead of marble 0; marble 1 would only run.
        StrongCase{"a capture", {{0, 30}, {1, 40}, {8, 33}}, 3, 0},
        // Marble 0 takes the marble of seat 2 sitting five from its home entrance; the others
        // could only leave the start area.
        StrongCase{"a capture instead of leaving", {{0, 20}, {8, 26}}, 6, 0},
        // Marble 0 stands three pips in front of an opponent: it runs into its home row.
        StrongCase{"out of reach into the home row", {{0, 68}, {1, 30}, {8, 65}}, 5, 0},
        // The last marble out, three from its home row with the rest home: the winning move.
        StrongCase{"the winning move", {{0, 76}, {1, 75}, {2, 74}, {3, 67}, {8, 64}}, 4, 3}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A spread of positions: marbles of every seat on the track, in the start area, home and in the
// center hole.
std::vector<Board> SamplePositions() {
    std::vector<Board> boards;
    for (int shift = 0; shift < 12; ++shift) {
        Board board = testing::StartBoard();
        for (int m = 0; m < kMarbleCount; ++m) {
            if ((m + shift) % 4 == 0)
                continue;  // stays in its start area
            const int hole = kFirstTrackHole + (m * 7 + shift * 5) % 56;
            board.marbles[m].hole = board.layout.holes[hole];
        }
        board.marbles[shift % 16].hole = board.layout.holes[kCenterHole];
        if (IsBoardConsistent(board))
            boards.push_back(board);
    }
    return boards;
}

TEST(StrongPlayer, DecidesTheSameAtBothScalesAndOnEveryCall) {
    for (const Board& board : SamplePositions()) {
        Board large = board;
        large.layout = MakeLayout(2);
        for (Marble& marble : large.marbles)
            marble.hole = large.layout.holes[HoleNumberOf(board.layout, marble.hole)];
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (int die = 1; die <= 6; ++die) {
                if (!CanSeatMove(board, seat, die))
                    continue;
                const ComputerMove move = StrongMove(board, seat, die);
                EXPECT_EQ(StrongMove(board, seat, die), move);
                EXPECT_EQ(StrongMove(large, seat, die), move);
                EXPECT_FALSE(FindDestination(board, move.marble, die).IsEmpty());
            }
        }
    }
}

TEST(StrongPlayer, AnswersTheCenterHoleItself) {
    // Marble 0 on its gate with a 1: into the center hole, or onto 22 and capture whoever is there.
    // Classic always captures; Strong weighs the marble it would send back against the shortcut.
    struct Case {
        int victim;        // the marble on 22
        bool takesCenter;  // Strong's answer
    };
    for (const Case& c : {Case{4, true},       // seat 1's marble, 20 pips from its start
                          Case{12, false}}) {  // seat 3's marble, 48 pips on, near its home
        const Board board = testing::BoardWith({{0, 21}, {c.victim, 22}});
        EXPECT_FALSE(ClassicTakesCenter(board, 0));
        ASSERT_TRUE(OffersCenter(board, 0, 1));
        EXPECT_EQ(StrongMove(board, 0, 1), (ComputerMove{0, c.takesCenter})) << c.victim;
        EXPECT_EQ(ClassicMove(board, 0, 1), (ComputerMove{0, false}));
    }
}

TEST(EasyPlayer, AlwaysMovesAMovableMarbleAndLeavesFromTheFirstStartHole) {
    for (const Board& board : SamplePositions()) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (int die = 1; die <= 6; ++die) {
                if (!CanSeatMove(board, seat, die))
                    continue;
                const ComputerMove move = EasyMove(board, seat, die);
                EXPECT_EQ(move.marble / kMarblesPerSeat, seat);
                EXPECT_FALSE(FindDestination(board, move.marble, die).IsEmpty());
                if (IsInStartArea(board, move.marble)) {
                    EXPECT_EQ(FirstWaitingMarble(board, move.marble), move.marble);
                }
                EXPECT_EQ(EasyMove(board, seat, die), move);
            }
        }
    }
}

TEST(EasyPlayer, SometimesLeavesTheStartAreaAndSometimesNot) {
    // Marble 0 on the track, three waiting: over many positions of marble 0 a 6 sometimes
    // brings a marble out and sometimes runs marble 0 instead.
    int out = 0;
    int run = 0;
    for (int hole = 17; hole <= 60; ++hole) {
        const Board board = testing::BoardWith({{0, hole}});
        const int m = EasyMove(board, 0, 6).marble;
        (m == 0 ? run : out) += 1;
    }
    EXPECT_GT(out, 0);
    EXPECT_GT(run, 0);
}

TEST(Skills, ClassicMoveIsTheRatingsChoice) {
    for (const Board& board : SamplePositions()) {
        for (int die = 1; die <= 6; ++die) {
            if (CanSeatMove(board, 1, die)) {
                EXPECT_EQ(ChooseComputerMove(board, 1, die, Skill::Classic),
                          ClassicMove(board, 1, die));
            }
        }
    }
}

}  // namespace
}  // namespace tarko
