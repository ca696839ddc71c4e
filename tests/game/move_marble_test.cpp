// Carrying out moves: glide frames, hops with their sounds and drawings, the center hole, captures.
#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using ::testing::ElementsAre;
using MoveMarbleTest = GameTest;

std::vector<int> SoundsPlayed(const FakeHost& host) {
    std::vector<int> sounds;
    for (const Record& record : host.Calls(Call::PlaySound)) {
        sounds.push_back(record.value);
    }
    return sounds;
}

TEST_F(MoveMarbleTest, AGlideMovesAFewPixelsPerFrameAndSettlesOnTheHole) {
    struct Row {
        const char* what;
        int scale;
        int marble;
        int from;
        int to;
        int frames;
        int sx;
        int sy;
    };
    const Row rows[] = {
        {"leaving start hole 0", 1, 0, 0, 16, 10, -5, 8},
        {"leaving start hole 0 at scale 2", 2, 0, 0, 16, 21, -5, 8},
        {"leaving start hole 3", 1, 3, 3, 16, 17, -8, 0},
        {"captured on hole 31: the sideways step is rounded up", 1, 0, 31, 3, 31, 1, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Remake({.sound = 1, .scale = row.scale});
        for (int m = 0; m < kMarblesPerSeat; ++m) {
            Place(m, 36 + m);  // out of the way
        }
        Place(row.marble, row.from);
        const Rect from = Hole(row.from);
        host.now = 1000;
        GameTestAccess::MoveMarble(*game, row.marble, Hole(row.to));

        const auto frames = host.Calls(Call::RedrawMarbleArea);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(row.frames + 1));
        Rect expected = from;
        Rect previous = from;
        for (int i = 0; i < row.frames; ++i) {
            expected.left += row.sx;
            expected.right += row.sx;
            expected.top += row.sy;
            expected.bottom += row.sy;
            EXPECT_EQ(frames[i].rect, expected) << "frame " << i;
            EXPECT_EQ(frames[i].previous, previous) << "frame " << i;
            EXPECT_EQ(frames[i].time, 1000u + 20u * i) << "frame " << i;
            previous = expected;
        }
        // The arrival: sound 150, then the marble exactly on its hole.
        EXPECT_THAT(SoundsPlayed(host), ElementsAre(static_cast<int>(Sound::Step)));
        EXPECT_EQ(host.Calls(Call::PlaySound)[0].extra, 0);
        EXPECT_EQ(host.Calls(Call::PlaySound)[0].time, 1000u + 20u * row.frames);
        EXPECT_EQ(frames.back().rect, Hole(row.to));
        EXPECT_EQ(frames.back().previous, previous);
        EXPECT_EQ(frames.back().time, 1000u + 20u * row.frames);
        EXPECT_EQ(HoleOf(row.marble), row.to);
    }
}

TEST_F(MoveMarbleTest, AHopPerPipWithASoundByWhatTheHoleHolds) {
    for (const int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        Remake({.sound = sound});
        Place(0, 20);
        Place(4, 22);  // an opponent on the second hole of the path
        state().dieValue = 4;
        host.now = 1000;
        GameTestAccess::MoveMarble(*game, 0, Hole(24));

        EXPECT_EQ(HoleOf(0), 24);
        EXPECT_EQ(HoleOf(4), 22);
        if (sound == 1) {
            const auto sounds = host.Calls(Call::PlaySound);
            EXPECT_THAT(SoundsPlayed(host), ElementsAre(150, 152, 150, 150));
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(sounds[i].time, 1000u + 600u * i);
            }
        } else {
            EXPECT_TRUE(host.Calls(Call::PlaySound).empty());
        }
        // The same timing with and without sound: the last wait comes after the arrival.
        const auto waits = host.Calls(Call::Wait);
        ASSERT_EQ(waits.size(), 4u);
        EXPECT_EQ(waits.back().value, 1000 + 2400);
        EXPECT_EQ(host.now, 3400u);

        // The mover is drawn on each new hole; the hole it leaves shows empty, except the
        // opponent's, where the opponent shows again.
        std::vector<Rect> drawn;
        for (const Record& record : host.Calls(Call::DrawMarble)) {
            drawn.push_back(record.rect);
        }
        EXPECT_THAT(drawn, ElementsAre(Hole(21), Hole(22), Hole(22), Hole(23), Hole(24)));
        std::vector<Rect> restored;
        for (const Record& record : host.Calls(Call::RestoreHole)) {
            restored.push_back(record.rect);
        }
        EXPECT_THAT(restored, ElementsAre(Hole(20), Hole(21), Hole(23)));
        EXPECT_EQ(host.Calls(Call::DrawMarble)[2].value, state().board.marbles[4].colour);
    }
}

TEST_F(MoveMarbleTest, LandingOnAnOpponentSendsItBackToItsStartArea) {
    Make({.sound = 1});
    Place(4, 27);  // seat 1
    Place(0, 31);  // seat 0, the others of seat 0 out on the track
    Place(1, 40);
    Place(2, 41);
    Place(3, 42);
    state().dieValue = 4;
    GameTestAccess::MoveMarble(*game, 4, Hole(31));
    EXPECT_EQ(HoleOf(4), 31);
    EXPECT_EQ(HoleOf(0), 3);  // the outermost free start hole
    // Three hops onto empty holes, the knock of the landing, the captured marble's arrival.
    EXPECT_THAT(SoundsPlayed(host), ElementsAre(150, 150, 150, 152, 150));
    const auto frames = host.Calls(Call::RedrawMarbleArea);
    ASSERT_EQ(frames.size(), 32u);
    EXPECT_EQ(frames.back().value, 0);
    EXPECT_TRUE(IsBoardConsistent(state().board));
}

// Every build but the release one stops at the move after which the marble table is broken.
TEST_F(MoveMarbleTest, AMoveThatLeavesTheTableBrokenStopsTheProgram) {
#if TARKO_BOARD_CHECKS
    Make();
    Place(1, 40);
    Place(2, 40);  // two of seat 0's marbles on one hole
    state().dieValue = 1;
    EXPECT_DEATH(GameTestAccess::MoveMarble(*game, 4, Hole(41)), "inconsistent");
#else
    GTEST_SKIP() << "the marble table is checked only with TARKO_BOARD_CHECKS";
#endif
}

TEST_F(MoveMarbleTest, ACapturedMarbleQueuesAtTheOuterEndOfItsStartArea) {
    struct Row {
        std::vector<int> waiting;  // start holes of seat 0 held by marbles 1 to 3
        int expected;
    };
    const Row rows[] = {{{}, 3}, {{3}, 2}, {{1, 2, 3}, 0}, {{0}, 3}};
    for (const Row& row : rows) {
        Remake();
        for (int m = 1; m < 4; ++m) {
            Place(m, 40 + m);
        }
        for (std::size_t i = 0; i < row.waiting.size(); ++i) {
            Place(1 + static_cast<int>(i), row.waiting[i]);
        }
        Place(0, 31);
        Place(4, 30);
        state().dieValue = 1;
        GameTestAccess::MoveMarble(*game, 4, Hole(31));
        EXPECT_EQ(HoleOf(0), row.expected);
    }
}

TEST_F(MoveMarbleTest, TheLastStepFromTheGateMayEnterTheCenterHole) {
    enum class Past { Empty, Own, Opponent };
    struct Row {
        const char* what;
        bool human;
        int from;
        Past past;
        bool answer;
        bool asked;
        int expected;
    };
    const Row rows[] = {
        {"a person says yes", true, 18, Past::Empty, true, true, 72},
        {"a person says no", true, 18, Past::Empty, false, true, 22},
        {"a person with an own marble past the gate", true, 18, Past::Own, false, false, 72},
        {"a person with an opponent past the gate", true, 18, Past::Opponent, false, true, 22},
        {"a person passing the gate mid-move", true, 19, Past::Empty, true, false, 23},
        {"the computer", false, 18, Past::Empty, false, false, 72},
        {"the computer with an own marble past the gate", false, 18, Past::Own, false, false, 72},
        {"the computer takes an opponent past the gate", false, 18, Past::Opponent, false, false,
         22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Remake({.humans = {row.human ? 1 : 0, 0, 0, 0}});
        Place(0, row.from);
        if (row.past == Past::Own) {
            Place(1, 22);
        } else if (row.past == Past::Opponent) {
            Place(4, 22);
        }
        state().dieValue = 4;
        host.answers.push_back({.yes = row.answer});
        GameTestAccess::MoveMarble(*game, 0, Hole(22));

        const auto asked = host.Calls(Call::AskYesNo);
        ASSERT_EQ(asked.size(), row.asked ? 1u : 0u);
        if (row.asked) {
            EXPECT_EQ(asked[0].text,
                      "This marble can go to the center hole.\nGo to the center hole?");
            EXPECT_EQ(asked[0].value, static_cast<int>(MessageIcon::Question));
            EXPECT_EQ(asked[0].time, 3u * kStepMs);  // the marble stands on the gate
        }
        EXPECT_EQ(HoleOf(0), row.expected);
        EXPECT_TRUE(IsBoardConsistent(state().board));
    }
}

TEST_F(MoveMarbleTest, NoCenterHoleWhileAnOwnMarbleIsInIt) {
    Make();
    Place(0, 18);
    Place(1, 72);
    state().dieValue = 4;
    GameTestAccess::MoveMarble(*game, 0, Hole(22));
    EXPECT_TRUE(host.Calls(Call::AskYesNo).empty());
    EXPECT_EQ(HoleOf(0), 22);
}

TEST_F(MoveMarbleTest, LeavingTheCenterHoleStepsOntoTheCenterExit) {
    Make({.sound = 1});
    Place(0, 72);
    state().dieValue = 1;
    GameTestAccess::MoveMarble(*game, 0, Hole(63));
    EXPECT_EQ(HoleOf(0), 63);
    EXPECT_THAT(SoundsPlayed(host), ElementsAre(150));
}

TEST_F(MoveMarbleTest, ABlockedPathSendsTheMarbleBackWithoutACapture) {
    Make();
    Place(0, 20);
    Place(1, 22);  // an own marble, which the rules would never let it pass
    state().dieValue = 4;
    GameTestAccess::MoveMarble(*game, 0, Hole(24));
    EXPECT_EQ(HoleOf(0), 1);  // hole 1, left free by marble 1, is the outermost free one
    EXPECT_EQ(host.Calls(Call::RepaintAll).size(), 1u);
    EXPECT_TRUE(IsBoardConsistent(state().board));
}

}  // namespace
}  // namespace tarko::testing
