/*
 * Checks the questions the rules ask about a position without changing it: who waits, who stands
 * on a hole, where a captured marble returns and whether a seat is finished. Each test places a
 * few marbles on the start board and compares the answers.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "rules/queries.h"

namespace tarko {
namespace {

using testing::BoardWith;

TEST(IsInStartArea, AnyStartHoleCounts) {
    // Hole 16 is the first one past the start areas, and 88 is the last hole of all.
    const Board board = BoardWith({{0, 16}, {1, 72}, {2, 88}});
    EXPECT_FALSE(IsInStartArea(board, 0));
    EXPECT_FALSE(IsInStartArea(board, 1));
    EXPECT_FALSE(IsInStartArea(board, 2));
    EXPECT_TRUE(IsInStartArea(board, 3));
    EXPECT_TRUE(IsInStartArea(board, 15));
}

// The lowest start hole decides, not the marble number: marble 1 on hole 2 goes before marble 0 on
// hole 3.
TEST(FirstWaitingMarble, TheOneNearestTheCrossLeaves) {
    const Board board = BoardWith({{0, 3}, {1, 2}, {2, 20}, {3, 30}});
    EXPECT_EQ(FirstWaitingMarble(board, 0), 1);
    EXPECT_EQ(FirstWaitingMarble(board, 1), 1);
    EXPECT_EQ(FirstWaitingMarble(board, 2), 1);  // asked about a marble on the track
    EXPECT_EQ(FirstWaitingMarble(testing::StartBoard(), 3), 0);
    EXPECT_EQ(FirstWaitingMarble(BoardWith({{0, 20}, {1, 21}, {2, 22}, {3, 23}}), 2), kNoMarble);
}

// The highest free start hole is taken: with 2 and 3 occupied the answer is 1, and a marble on 0
// leaves 3 available.
TEST(FreeStartHole, CapturedMarblesQueueFromTheOuterEnd) {
    struct Case {
        std::vector<std::pair<int, int>> placements;  // seat 0's marbles; marble 0 is captured
        int expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{{0, 31}, {1, 20}, {2, 40}, {3, 50}}, 3},
             {{{0, 31}, {1, 3}, {2, 40}, {3, 50}}, 2},
             {{{0, 31}, {1, 1}, {2, 2}, {3, 3}}, 0},
             {{{0, 31}, {1, 0}, {2, 40}, {3, 50}}, 3},
             {{{0, 31}, {1, 2}, {2, 3}, {3, 50}}, 1},
         }) {
        EXPECT_EQ(FreeStartHole(BoardWith(c.placements), 0), c.expected);
    }
}

TEST(SeatAtHole, FirstSeatInTableOrder) {
    const Board board = BoardWith({{13, 16}});
    EXPECT_EQ(SeatAtHole(board, Rect{}), kNoSeat);
    EXPECT_EQ(SeatAtHole(board, board.layout.holes[16]), 3);
    EXPECT_EQ(SeatAtHole(board, board.layout.holes[40]), kNoSeat);
    // Two seats on one hole show the tie rule: seat 1 wins over seat 3 although its marble is
    // placed last.
    const Board shared = BoardWith({{13, 16}, {6, 16}});
    EXPECT_EQ(SeatAtHole(shared, shared.layout.holes[16]), 1);
}

TEST(HasSeatWon, AllFourInTheHomeRow) {
    EXPECT_TRUE(HasSeatWon(BoardWith({{0, 73}, {1, 74}, {2, 75}, {3, 76}}), 0));
    EXPECT_TRUE(HasSeatWon(BoardWith({{0, 76}, {1, 75}, {2, 73}, {3, 74}}), 0));
    EXPECT_FALSE(HasSeatWon(BoardWith({{0, 70}, {1, 74}, {2, 75}, {3, 76}}), 0));
    // The center hole 72 is numbered just below the home row and must not count as home.
    EXPECT_FALSE(HasSeatWon(BoardWith({{0, 72}, {1, 74}, {2, 75}, {3, 76}}), 0));
    EXPECT_FALSE(HasSeatWon(testing::StartBoard(), 2));
}

}  // namespace
}  // namespace tarko
