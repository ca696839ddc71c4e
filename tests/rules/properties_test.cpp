// Properties of the rules over many random legal boards and every die value.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board_fixture.h"
#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {
namespace {

// Each board is tried with four seats and six rolls, which makes 2.4 million combinations in a
// full run.
constexpr int kBoards = 100000;

// A board that can arise in play: every marble on a hole its seat can reach, one marble a hole.
Board RandomLegalBoard(std::mt19937& random) {
    Board board = testing::StartBoard();
    // Shared by all seats, so marbles of different seats cannot meet on a track hole or in the
    // center hole either.
    std::vector<bool> taken(kHoleCount, false);
    for (int s = 0; s < kSeatCount; ++s) {
        const SeatLandmarks& marks = LandmarksOf(s);
        std::vector<int> reachable;
        for (int n = 0; n < kMarblesPerSeat; ++n)
            reachable.push_back(marks.firstStartHole + n);
        // The center hole's number directly follows the last track hole, so one loop covers both.
        // With four start and four home holes each seat gets 65 candidates.
        for (int n = kFirstTrackHole; n <= kCenterHole; ++n)
            reachable.push_back(n);
        for (int n = marks.firstHomeHole; n <= marks.lastHomeHole; ++n)
            reachable.push_back(n);
        // Bias towards the start area and the home row so that crowded corners come up often.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(reachable.size()) - 1);
        // Serves twice: as a choice with four equal outcomes (start area, home row, and twice any
        // reachable hole) and as the offset 0 to 3 inside a row of four.
        std::uniform_int_distribution<int> corner(0, 3);
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            int hole;
            // Redraws until the hole is free. This ends because a seat's eight start and home
            // holes are its own and at most three of them are already filled by its earlier
            // marbles.
            do {
                const int roll = corner(random);
                if (roll == 0) {
                    hole = marks.firstStartHole + corner(random);
                } else if (roll == 1) {
                    hole = marks.firstHomeHole + corner(random);
                } else {
                    hole = reachable[pick(random)];
                }
            } while (taken[hole]);
            taken[hole] = true;
            board.marbles[kMarblesPerSeat * s + k].hole = board.layout.holes[hole];
        }
    }
    return board;
}

TEST(RuleProperties, HoldOnRandomBoards) {
    // The fixed seed makes a failing board index reproducible with the same standard library; the
    // distributions may draw differently in another one.
    std::mt19937 random(20261216);
    for (int i = 0; i < kBoards; ++i) {
        const Board board = RandomLegalBoard(random);
        ASSERT_TRUE(IsBoardConsistent(board));
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (int m = kMarblesPerSeat * seat; m < kMarblesPerSeat * (seat + 1); ++m) {
                // FreeStartHole is asked only for marbles outside the start area. Then at most
                // three own marbles wait there, so one of the four holes must be free.
                if (IsInStartArea(board, m))
                    continue;
                const int free = FreeStartHole(board, m);
                ASSERT_NE(SeatAtHole(board, board.layout.holes[free]), seat) << "board " << i;
            }
            for (int die = 1; die <= 6; ++die) {
                bool anyDestination = false;
                for (int m = kMarblesPerSeat * seat; m < kMarblesPerSeat * (seat + 1); ++m) {
                    const Rect d = FindDestination(board, m, die);
                    if (d.IsEmpty())
                        continue;
                    anyDestination = true;
                    ASSERT_EQ(board.layout.holes[HoleNumberOf(board.layout, d)], d);
                    // A center move may report a destination held by an own marble, since the
                    // center hole can be taken instead. The check for own marbles would wrongly
                    // fail there, so only the hole itself is compared.
                    const bool centerMove = !CenterEntryTarget(board, m, die).IsEmpty();
                    if (!centerMove) {
                        ASSERT_FALSE(SeatHasMarbleOn(board, seat, d))
                            << "board " << i << " marble " << m << " die " << die;
                    } else {
                        ASSERT_EQ(d, board.layout.holes[LandmarksOf(seat).pastGate]);
                    }
                }
                ASSERT_EQ(CanSeatMove(board, seat, die), anyDestination);
                // Without a legal move the computer still names a marble, so its choice means
                // something only when a destination exists.
                if (anyDestination) {
                    const int chosen = ChooseComputerMarble(board, seat, die);
                    ASSERT_FALSE(FindDestination(board, chosen, die).IsEmpty())
                        << "board " << i << " seat " << seat << " die " << die;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarko
