/*
 * Pins down where a marble may go for a given roll, from a single step up to whether a whole seat
 * can move at all. Boards are built by moving a few marbles off the start board, and results are
 * compared as hole numbers instead of rectangles. The numbers rely on this layout: start holes 0
 * to 15, the track ring 16 to 71, the center hole 72 and the home rows from 73 on, four holes to a
 * seat. Marbles 4s to 4s + 3 belong to seat s.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "rules/moves.h"

namespace tarko {
namespace {

using testing::BoardWith;
using testing::HoleNumber;

struct DestinationCase {
    const char* what;
    std::vector<std::pair<int, int>> placements;  // (marble, hole) moved from the start board
    int marble;
    int die;
    int expected;  // hole number, -1 for none
};

class FindDestinationTable : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(FindDestinationTable, GivesTheOneDestinationOrNone) {
    const DestinationCase& c = GetParam();
    Board board = testing::StartBoard();
    for (const auto& [m, hole] : c.placements)
        board.marbles[m].hole = board.layout.holes[hole];
    EXPECT_EQ(HoleNumber(board, FindDestination(board, c.marble, c.die)), c.expected) << c.what;
}

// Seat 0 walks from its entry hole 16 to its home entrance 70 and then jumps to 73, so 68 + 5 goes
// 69, 70, 73, 74, 75. Its gate is 21: a roll whose last step starts there can end in the center
// hole or on 22, and FindDestination answers 22 as long as one of the two is free of own marbles.
// From 18 a 4 thus still gives 22 with an own marble on 22, but none once 72 is held as well.
INSTANTIATE_TEST_SUITE_P(
    Moves, FindDestinationTable,
    ::testing::Values(
        // Leaving the start area.
        DestinationCase{"start 2, die 1", {}, 2, 1, 16},
        DestinationCase{"start 2, die 6", {}, 2, 6, 16},
        DestinationCase{"start 2, die 2", {}, 2, 2, -1},
        DestinationCase{"start 2, die 5", {}, 2, 5, -1},
        DestinationCase{"own on entry", {{0, 16}}, 2, 6, -1},
        DestinationCase{"opponent on entry", {{5, 16}}, 2, 1, 16},
        DestinationCase{"seat 3 leaves to 30", {}, 15, 6, 30},
        // Home entrance and home row.
        DestinationCase{"68 + 5", {{0, 68}}, 0, 5, 75},
        DestinationCase{"68 + 6", {{0, 68}}, 0, 6, 76},
        DestinationCase{"70 + 5 overshoots", {{0, 70}}, 0, 5, -1},
        DestinationCase{"75 + 1 onto own", {{0, 75}, {1, 76}}, 0, 1, -1},
        DestinationCase{"76 is finished", {{0, 76}}, 0, 1, -1},
        DestinationCase{"finished with a 6", {{0, 76}}, 0, 6, -1},
        DestinationCase{"seat 1 passes 70", {{4, 69}}, 4, 3, 16},
        DestinationCase{"seat 1 home entrance", {{4, 55}}, 4, 3, 78},
        // Passing and landing.
        DestinationCase{"over opponents", {{0, 30}, {4, 31}, {8, 32}}, 0, 3, 33},
        DestinationCase{"own in the way", {{0, 30}, {1, 32}}, 0, 3, -1},
        DestinationCase{"landing on own", {{0, 30}, {1, 33}}, 0, 3, -1},
        DestinationCase{"land on opponent", {{0, 30}, {12, 33}}, 0, 3, 33},
        // The center hole.
        DestinationCase{"center, die 1", {{0, 72}}, 0, 1, 63},
        DestinationCase{"center, die 2", {{0, 72}}, 0, 2, -1},
        DestinationCase{"center, own on exit", {{0, 72}, {1, 63}}, 0, 1, -1},
        DestinationCase{"center, opponent on exit", {{0, 72}, {4, 63}}, 0, 1, 63},
        DestinationCase{"gate move, own past gate", {{0, 18}, {1, 22}}, 0, 4, 22},
        DestinationCase{
            "gate move, own in center and past gate", {{0, 18}, {1, 22}, {2, 72}}, 0, 4, -1},
        DestinationCase{"gate move, own in center", {{0, 18}, {2, 72}}, 0, 4, 22},
        DestinationCase{"18 + 3 walks", {{0, 18}}, 0, 3, 21},
        DestinationCase{"16 + 6 via gate", {{0, 16}}, 0, 6, 22},
        DestinationCase{"gate move, own between", {{0, 16}, {1, 19}}, 0, 6, -1},
        DestinationCase{"seat 2 48 + 2", {{8, 48}, {9, 50}}, 8, 2, 50},
        DestinationCase{"seat 1 60 + 4", {{4, 60}, {5, 64}}, 4, 4, 64},
        DestinationCase{"passing the gate mid-move", {{0, 20}}, 0, 3, 23},
        DestinationCase{"track wraps 71 to 16", {{4, 70}}, 4, 2, 16}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// An own marble on the next hole normally ends the step, but the jumps from 70 to 73 and from 72
// to 63 are returned even when the seat itself holds the far hole. Whoever builds a full move from
// single steps has to check those landings separately; FindDestination does refuse 72 to 63 with
// an own marble there.
TEST(NextHole, TakesTheSeatsOwnWay) {
    struct Case {
        int seat;
        int from;
        std::vector<std::pair<int, int>> placements;
        int expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 70, {{1, 73}}, 73},  // home entrance: whoever sits on the first home hole
             {3, 70, {}, 71},         // another seat's home entrance is plain track
             {0, 71, {}, 16},
             {0, 72, {{1, 63}}, 63},  // center exit: whoever sits there
             {1, 72, {}, 49},
             {0, 76, {}, -1},
             {0, 74, {{1, 75}}, -1},
             {0, 3, {}, 4},  // start holes walk on into the next start area
             {3, 15, {}, 16},
             {0, 30, {{1, 31}}, -1},
         }) {
        Board board = testing::StartBoard();
        for (const auto& [m, hole] : c.placements)
            board.marbles[m].hole = board.layout.holes[hole];
        // The walker is a copy placed on the hole under test, while the original stays on the
        // board where it was.
        Marble walker = board.marbles[4 * c.seat];
        walker.hole = board.layout.holes[c.from];
        EXPECT_EQ(HoleNumber(board, NextHole(board, walker)), c.expected)
            << "seat " << c.seat << " from " << c.from;
    }
}

// With a 4 the marble must stand on 18: three steps bring it to 21 and the fourth leaves the gate.
// From 22 no roll qualifies, because the gate is already behind it.
TEST(CenterEntryTarget, OnlyWhenTheLastStepStartsOnTheGate) {
    for (int die = 1; die <= 6; ++die) {
        for (int from = 16; from <= 22; ++from) {
            const Board board = BoardWith({{0, from}});
            const int expected = from == 22 - die ? 22 : -1;
            EXPECT_EQ(HoleNumber(board, CenterEntryTarget(board, 0, die)), expected)
                << "from " << from << " die " << die;
        }
    }
}

TEST(CanSeatMove, AllWaitingNeedsAOneOrASix) {
    const Board board = testing::StartBoard();
    for (int die = 1; die <= 6; ++die) {
        EXPECT_EQ(CanSeatMove(board, 0, die), die == 1 || die == 6) << "die " << die;
    }
}

// Marble 3 meets marble 2 on its very first step, so no roll gets it past 73, and larger rolls by
// the others would overshoot 76.
TEST(CanSeatMove, FinishedAndBlockedMarblesCannot) {
    // Marbles 0 and 1 finished on 76 and 75, 2 on 74 blocked by them for a 1 and a 2, 3 on 73.
    const Board board = BoardWith({{0, 76}, {1, 75}, {2, 74}, {3, 73}});
    for (int die = 1; die <= 6; ++die)
        EXPECT_FALSE(CanSeatMove(board, 0, die)) << "die " << die;
}

}  // namespace
}  // namespace tarko
