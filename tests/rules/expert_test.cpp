#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "rules/expert_net.h"
#include "rules/expert_player.h"
#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"

namespace tarko {
namespace {

// A spread of positions: marbles of every seat on the track, in the start area, home and in the
// center hole, for two, three and four players.
std::vector<Board> SamplePositions() {
    std::vector<Board> boards;
    for (const int players : {2, 3, 4}) {
        for (int shift = 0; shift < 12; ++shift) {
            Board board = testing::StartBoard(1, players);
            for (int m = 0; m < kMarbleCount; ++m) {
                if ((m + shift) % 4 == 0)
                    continue;  // stays in its start area
                const int hole = kFirstTrackHole + (m * 7 + shift * 5) % 56;
                board.marbles[m].hole = board.layout.holes[hole];
            }
            board.marbles[shift % 16].hole = board.layout.holes[kCenterHole];
            board.marbles[(shift + 5) % 16].hole =
                board.layout.holes[LandmarksOf((shift + 5) % 16 / 4).firstHomeHole + shift % 4];
            if (IsBoardConsistent(board))
                boards.push_back(board);
        }
    }
    return boards;
}

// The hole a marble of `seat` ends on when the whole board turns by one seat: the same place
// relative to the next seat's landmarks.
int TurnedHole(int hole) {
    constexpr int kTrackLength = kLastTrackHole - kFirstTrackHole + 1;
    constexpr int kQuarter = kTrackLength / kSeatCount;
    if (hole < kStartHoleCount)
        return (hole + kMarblesPerSeat) % kStartHoleCount;
    if (hole == kCenterHole)
        return hole;
    if (hole >= kFirstHomeHole)
        return kFirstHomeHole + (hole - kFirstHomeHole + kMarblesPerSeat) % kStartHoleCount;
    // Seat s + 1's entry hole lies a quarter of the ring behind seat s's.
    return kFirstTrackHole + (hole - kFirstTrackHole - kQuarter + kTrackLength) % kTrackLength;
}

// The board with every seat's marbles moved to the next seat, which plays if the seat did.
Board Turned(const Board& board) {
    Board turned = board;
    for (int m = 0; m < kMarbleCount; ++m) {
        const int to = (m + kMarblesPerSeat) % kMarbleCount;
        turned.marbles[to].hole =
            board.layout.holes[TurnedHole(HoleNumberOf(board.layout, board.marbles[m].hole))];
        turned.marbles[to].inPlay = board.marbles[m].inPlay;
    }
    return turned;
}

std::vector<std::pair<int, float>> Sorted(const ExpertInputs& in) {
    std::vector<std::pair<int, float>> pairs;
    for (int a = 0; a < in.count; ++a)
        pairs.emplace_back(in.index[a], in.value[a]);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

TEST(ExpertInputs, SeeTheBoardFromTheSeatWhateverItsPlace) {
    // The landmarks turn with the seats: a board turned by one seat, seen from the next seat,
    // is the same board to the network.
    for (const Board& board : SamplePositions()) {
        const Board turned = Turned(board);
        ASSERT_TRUE(IsBoardConsistent(turned));
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (int next = 0; next < kSeatCount; ++next) {
                EXPECT_EQ(Sorted(DescribeForExpert(board, seat, next)),
                          Sorted(DescribeForExpert(turned, (seat + 1) % 4, (next + 1) % 4)))
                    << seat << " " << next;
            }
        }
    }
}

TEST(ExpertInputs, TellEveryMarbleApart) {
    // A marble of seat 1 moved one hole on, into the center hole, home or back to the start area
    // changes what seat 0 sees; the marble's own seat sees it move too.
    const Board base = testing::BoardWith({{0, 30}, {4, 40}});
    const auto inputsOf = [](const Board& board, int seat) {
        return Sorted(DescribeForExpert(board, seat, 0));
    };
    for (const int hole : {41, kCenterHole, 77, 5}) {
        Board moved = base;
        moved.marbles[4].hole = moved.layout.holes[hole];
        EXPECT_NE(inputsOf(moved, 0), inputsOf(base, 0)) << hole;
        EXPECT_NE(inputsOf(moved, 1), inputsOf(base, 1)) << hole;
    }
    // Who rolls next is an input of its own.
    EXPECT_NE(Sorted(DescribeForExpert(base, 0, 0)), Sorted(DescribeForExpert(base, 0, 1)));
}

TEST(ExpertNet, LearnsTowardsItsTarget) {
    ExpertNet net(std::vector<float>(kExpertWeightCount, 0.01F));
    const Board board = testing::BoardWith({{0, 30}, {4, 40}});
    const ExpertInputs in = DescribeForExpert(board, 0, 1);
    const ExpertInputs other = DescribeForExpert(board, 1, 2);
    const float before = net.Evaluate(in);
    for (int i = 0; i < 50; ++i)
        net.Learn(in, 1.0F, 0.5F);
    EXPECT_GT(net.Evaluate(in), before + 0.2F);
    for (int i = 0; i < 200; ++i)
        net.Learn(other, 0.0F, 0.5F);
    EXPECT_LT(net.Evaluate(other), 0.2F);
}

TEST(ExpertPlayer, DecidesFromTheBoardTheRollAndTheSeatAlone) {
    // Nothing but the marbles' holes, the roll and the seat: the same at both scales, with other
    // colours, on every call, through the skill, and always one of the seat's legal moves.
    for (const Board& board : SamplePositions()) {
        Board large = board;
        large.layout = MakeLayout(2);
        for (Marble& marble : large.marbles) {
            marble.hole = large.layout.holes[HoleNumberOf(board.layout, marble.hole)];
            marble.colour = (marble.colour + 3) % 6;
        }
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (board.marbles[kMarblesPerSeat * seat].inPlay == 0)
                continue;
            for (int die = 1; die <= 6; ++die) {
                if (!CanSeatMove(board, seat, die))
                    continue;
                const Board before = board;
                const ComputerMove move = ExpertMove(board, seat, die);
                for (int m = 0; m < kMarbleCount; ++m)
                    EXPECT_EQ(board.marbles[m].hole, before.marbles[m].hole);
                EXPECT_EQ(ExpertMove(board, seat, die), move);
                EXPECT_EQ(ExpertMove(large, seat, die), move);
                EXPECT_EQ(ChooseComputerMove(board, seat, die, Skill::Expert), move);
                std::array<ComputerMove, kMostComputerMoves> legal{};
                const int count = ListComputerMoves(board, seat, die, legal);
                EXPECT_NE(std::find(legal.begin(), legal.begin() + count, move),
                          legal.begin() + count);
            }
        }
    }
}

TEST(ExpertPlayer, TakesTheObviousMove) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> placements;  // (marble, hole) moved from the start board
        int die;
        int marble;  // the marble of seat 0 that Expert must move
    };
    for (const Case& c : {
             // The last marble out, three from its home row with the rest home: the winning move.
             Case{"the winning move", {{0, 76}, {1, 75}, {2, 74}, {3, 67}, {8, 64}}, 4, 3},
             // Seat 2's marble three ahead of marble 0, near its own home: marble 1 would only run.
             Case{"a capture", {{0, 30}, {1, 40}, {8, 33}}, 3, 0},
         }) {
        for (const int players : {2, 4}) {
            Board board = testing::StartBoard(1, players);
            for (const auto& [marble, hole] : c.placements)
                board.marbles[marble].hole = board.layout.holes[hole];
            for (const int rolls : {0, kExpertRolls})
                EXPECT_EQ(ExpertMoveWith(BuiltInExpertNet(), board, 0, c.die, rolls).marble,
                          c.marble)
                    << c.what << ", " << players << " players, " << rolls << " rolls";
        }
    }
}

}  // namespace
}  // namespace tarko
