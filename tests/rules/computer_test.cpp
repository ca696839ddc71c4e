#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "rules/computer.h"
#include "rules/moves.h"

namespace tarko {
namespace {

struct RatingCase {
    const char* what;
    std::vector<std::pair<int, int>> placements;  // (marble, hole) moved from the start board
    int die;
    std::array<int, 4> scores;  // of seat 0's marbles 0 to 3
    int choice;
};

class ComputerRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(ComputerRating, ScoresAndChoice) {
    const RatingCase& c = GetParam();
    const Board board = testing::BoardWith(c.placements);
    EXPECT_EQ(RateComputerMoves(board, 0, c.die), c.scores) << c.what;
    EXPECT_EQ(ChooseComputerMarble(board, 0, c.die), c.choice) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ComputerRating,
    ::testing::Values(
        // Waiting marbles on 0, 1, 2 score 4 whatever their route test; marble 2 on 40 scores 3.
        RatingCase{"leaving the start area", {{0, 0}, {1, 1}, {3, 2}, {2, 40}}, 6, {4, 4, 3, 4}, 0},
        // Marble 0's walk meets its own marble 1 on 30 and stops without bonus.
        RatingCase{"capture with a clear route", {{0, 20}, {1, 30}, {4, 33}}, 3, {2, 5, 0, 0}, 1},
        RatingCase{"clearing the entry hole", {{0, 16}}, 2, {5, 0, 0, 0}, 0},
        RatingCase{"another seat's entry hole", {{0, 26}, {1, 50}}, 4, {1, 3, 0, 0}, 1},
        RatingCase{
            "entering the home row", {{0, 69}, {1, 40}, {2, 50}, {3, 60}}, 3, {6, 2, 2, 2}, 0},
        RatingCase{"leaving the center with a 1", {{0, 72}}, 1, {6, 4, 4, 4}, 0},
        // Marble 2 captures on the entry hole; its route test fails on marble 3 behind it: 5.
        // Marble 3 walks clear to 74 and, leaving with a capture too, is reset to 4.
        RatingCase{"capture leaving, route blocked",
                   {{0, 76}, {1, 75}, {2, 2}, {3, 3}, {13, 16}},
                   6,
                   {0, 0, 5, 4},
                   2},
        // The same from the outermost start hole with a clear route: 4 (pass 6 resets it).
        RatingCase{"capture leaving, route clear",
                   {{0, 76}, {1, 75}, {2, 3}, {3, 74}, {13, 16}},
                   6,
                   {0, 0, 4, 0},
                   2},
        RatingCase{"nobody can move", {}, 3, {0, 0, 0, 0}, 0},
        // A move inside the home row keeps its 2; a clear route to the target 74 adds one.
        RatingCase{
            "inside the home row", {{0, 73}, {1, 76}, {2, 75}, {3, 30}}, 1, {3, 0, 0, 3}, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ComputerChoice, AlwaysMovableWhenTheSeatCanMove) {
    const Board board = testing::BoardWith({{0, 20}, {1, 21}, {2, 22}, {3, 23}});
    for (int die = 1; die <= 6; ++die) {
        const int m = ChooseComputerMarble(board, 0, die);
        EXPECT_FALSE(FindDestination(board, m, die).IsEmpty()) << "die " << die;
    }
}

}  // namespace
}  // namespace tarko
