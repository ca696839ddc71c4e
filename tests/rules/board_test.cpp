/*
 * Checks the board's geometry, its setup and its consistency rule against fixed numbers and
 * against each other. A few holes are pinned to exact rectangles at scale 1; the other layout
 * tests then compare scales, sizes and neighbours, so an error in one hole shows up as a broken
 * relation. The setup tests build boards through StartBoard or SetUpBoard and look at each marble,
 * and the last test ties the seats' landmark holes together. No state is shared between tests.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "rules/board.h"

namespace tarko {
namespace {

using testing::StartBoard;

TEST(BoardLayout, KnownHolesAtScaleOne) {
    const BoardLayout layout = MakeLayout(1);
    struct Case {
        int hole;
        Rect rect;
    };
    // The numbers are left, top, right and bottom: hole 0 runs from 499 to 524 and from 339 to
    // 364, a square of 25.
    for (const Case& c : {Case{0, {499, 339, 524, 364}}, Case{16, {443, 423, 468, 448}},
                          Case{72, {387, 227, 412, 252}}, Case{88, {471, 227, 496, 252}},
                          Case{13, {527, 87, 552, 112}}, Case{71, {415, 423, 440, 448}}}) {
        EXPECT_EQ(layout.holes[c.hole], c.rect) << "hole " << c.hole;
    }
}

TEST(BoardLayout, ScaleTwoDoublesEveryValue) {
    const BoardLayout one = MakeLayout(1);
    const BoardLayout two = MakeLayout(2);
    EXPECT_EQ(two.holes[0], (Rect{998, 678, 1048, 728}));
    for (int n = 0; n < kHoleCount; ++n) {
        EXPECT_EQ(two.holes[n], (Rect{one.holes[n].left * 2, one.holes[n].top * 2,
                                      one.holes[n].right * 2, one.holes[n].bottom * 2}));
    }
}

TEST(BoardLayout, HolesAreDistinctSquaresWithNonZeroLeft) {
    for (int scale : {1, 2}) {
        const BoardLayout layout = MakeLayout(scale);
        for (int n = 0; n < kHoleCount; ++n) {
            EXPECT_NE(layout.holes[n].left, 0);
            EXPECT_EQ(layout.holes[n].right - layout.holes[n].left, 25 * scale);
            EXPECT_EQ(layout.holes[n].bottom - layout.holes[n].top, 25 * scale);
            // Looking each rectangle up again also proves that all are distinct: if two holes had
            // the same one, the lookup could return only one of their numbers.
            EXPECT_EQ(HoleNumberOf(layout, layout.holes[n]), n);
        }
    }
}

TEST(BoardLayout, TrackIsARingOfNeighbours) {
    for (int scale : {1, 2}) {
        const BoardLayout layout = MakeLayout(scale);
        for (int n = kFirstTrackHole; n <= kLastTrackHole; ++n) {
            const Rect& a = layout.holes[n];
            // After the last track hole comes the first again, which closes the ring.
            const Rect& b = layout.holes[n == kLastTrackHole ? kFirstTrackHole : n + 1];
            const int dx = std::abs(b.left - a.left);
            const int dy = std::abs(b.top - a.top);
            // A step moves along one axis only, by 28. With holes 25 wide that leaves a gap of 3
            // at scale 1.
            EXPECT_TRUE((dx == 28 * scale && dy == 0) || (dx == 0 && dy == 28 * scale))
                << "from hole " << n;
        }
    }
}

TEST(BoardLayout, HoleNumberOfUnknownRectIsZero) {
    const BoardLayout layout = MakeLayout(1);
    // Zero is also the number of a real hole, so a caller cannot tell an unknown rectangle from
    // hole 0 by the result alone.
    EXPECT_EQ(HoleNumberOf(layout, Rect{}), 0);
    EXPECT_EQ(HoleNumberOf(layout, Rect{1, 2, 3, 4}), 0);
}

TEST(SetUpBoard, SeatsInPlayFollowPlayerCount) {
    struct Case {
        int players;
        std::array<int, 4> inPlay;
    };
    // Two players sit opposite each other, at seats 0 and 2. Marbles of an empty seat are still
    // placed on their start holes and differ only in inPlay.
    for (const Case& c : {Case{2, {1, 0, 1, 0}}, Case{3, {1, 1, 1, 0}}, Case{4, {1, 1, 1, 1}}}) {
        const Board board = StartBoard(1, c.players);
        for (int m = 0; m < kMarbleCount; ++m) {
            EXPECT_EQ(board.marbles[m].inPlay, c.inPlay[m / 4])
                << c.players << " players, marble " << m;
            EXPECT_EQ(board.marbles[m].seat, m / 4);
            EXPECT_EQ(board.marbles[m].hole, board.layout.holes[m]);
        }
    }
}

TEST(SetUpBoard, ColoursAndScaleAreTakenAsGiven) {
    Board board;
    SetUpBoard(board, 2, 4, {5, 4, 0, 1});
    EXPECT_EQ(board.layout.scale, 2);
    // Hole 13 at scale 1 starts at 527, 87; doubled, that is 1054, 174.
    EXPECT_EQ(board.marbles[13].hole, (Rect{1054, 174, 1104, 224}));
    // Four marbles a seat: marble 13 belongs to seat 13 / 4 = 3 and so has the last colour, 1.
    for (int m = 0; m < kMarbleCount; ++m)
        EXPECT_EQ(board.marbles[m].colour, (std::array{5, 4, 0, 1})[m / 4]);
}

TEST(BoardConsistency, CatchesMisplacedAndStackedMarbles) {
    Board board = StartBoard();
    EXPECT_TRUE(IsBoardConsistent(board));
    board.marbles[1].hole = board.marbles[0].hole;  // two of seat 0 on one hole
    EXPECT_FALSE(IsBoardConsistent(board));
    // Starts again from a good board, so each change is judged alone.
    board = StartBoard();
    board.marbles[4].hole = board.marbles[0].hole;  // different seats may share a hole mid-move
    EXPECT_TRUE(IsBoardConsistent(board));
    board = StartBoard();
    board.marbles[2].hole.left += 3;  // between holes
    EXPECT_FALSE(IsBoardConsistent(board));
}

TEST(Landmarks, CenterExitIsTheNextSeatsGate) {
    for (int s = 0; s < kSeatCount; ++s) {
        const SeatLandmarks& m = LandmarksOf(s);
        // The remainder closes the circle: seat 3 leaves the center at seat 0's gate.
        EXPECT_EQ(m.centerExit, LandmarksOf((s + 1) % 4).centerGate);
        EXPECT_EQ(m.pastGate, m.centerGate + 1);
        EXPECT_EQ(m.lastHomeHole, m.firstHomeHole + 3);
        EXPECT_EQ(m.firstStartHole, 4 * s);
    }
}

}  // namespace
}  // namespace tarko
