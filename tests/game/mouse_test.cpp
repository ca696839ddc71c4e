// The mouse: picking the marble to move, and dragging the window within the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using ::testing::ElementsAre;
using MouseTest = GameTest;

// Before the roll no pick is awaited, so even a press on a marble takes hold of the window
// instead.
TEST_F(MouseTest, APressBeforeTheRollDragsAndMovesNothing) {
    Make();
    game->OnNewGame();
    game->OnLButtonDown(Inside(0));
    EXPECT_TRUE(game->dragging());
    EXPECT_EQ(HoleOf(0), 0);
}

// A press during a pick has one of three outcomes: refused shows a warning and moves nothing,
// drags takes hold of the window, and otherwise the marble in moved goes to the hole in to. With
// moved at -1, to is not looked at.
struct PickRow {
    const char* what;
    int die;
    std::vector<std::pair<int, int>> marbles;  // marble, hole
    int pressedHole;
    bool refused;
    bool drags;
    int moved;  // the marble that moves, or -1
    int to;
};
// Every row has a marble on 30 or 40 that the roll can move, so the pick is awaited. Only an own
// marble that can't go is refused; an opponent's marble or an empty hole starts a drag. A press on
// a waiting marble stands for the first one waiting: with marbles 1 to 3 in the start area and a
// 6, a press on hole 3 brings marble 1 out to 16.
const PickRow kPickRows[] = {
    {"a waiting marble with a 3", 3, {{0, 30}}, 1, true, false, -1, 0},
    {"a marble on the last home hole", 3, {{0, 30}, {1, 76}}, 76, true, false, -1, 0},
    {"the outer waiting marble with a 6: the inner one leaves",
     6,
     {{0, 40}, {1, 1}, {2, 2}, {3, 3}},
     3,
     false,
     false,
     1,
     16},
    {"a track marble", 3, {{0, 30}}, 30, false, false, 0, 33},
    {"an opponent's marble", 3, {{0, 30}, {5, 40}}, 40, false, true, -1, 0},
    {"an empty hole", 3, {{0, 30}}, 50, false, true, -1, 0},
};
TEST_F(MouseTest, PickingAMarble) {
    for (const PickRow& row : kPickRows) {
        SCOPED_TRACE(row.what);
        Remake();
        game->OnNewGame();
        for (const auto& [m, hole] : row.marbles) {
            Place(m, hole);
        }
        PersonRolls(row.die);
        ASSERT_EQ(state().awaitingPick, 1);
        // Leaves only the boxes that the press itself brings up to be checked.
        host.ClearLog();
        game->OnLButtonDown(Inside(row.pressedHole));

        if (row.refused) {
            EXPECT_THAT(host.BoxTexts(), ElementsAre("You can't move that marble!"));
            EXPECT_EQ(host.Calls(Call::ShowMessage)[0].value,
                      static_cast<int>(MessageIcon::Warning));
        } else {
            EXPECT_TRUE(host.BoxTexts().empty());
        }
        EXPECT_EQ(game->dragging(), row.drags);
        if (row.moved >= 0) {
            EXPECT_EQ(HoleOf(row.moved), row.to);
            EXPECT_EQ(state().awaitingPick, 0);
        } else {
            EXPECT_EQ(state().awaitingPick, 1);  // the pick goes on
            for (const auto& [m, hole] : row.marbles) {
                EXPECT_EQ(HoleOf(m), hole);
            }
        }
        game->OnLButtonUp();
        EXPECT_FALSE(game->dragging());
    }
}

// A hole is 25 pixels wide and high here, and the points at left + 25 and top + 25 are already
// outside. A hit moves marble 0 by the 3 to hole 33; a miss leaves it on 30 and starts a drag.
TEST_F(MouseTest, TheRightAndBottomEdgesOfAHoleAreOutsideIt) {
    struct Row {
        int dx;
        int dy;
        bool hit;
    };
    const Row rows[] = {{0, 0, true}, {24, 24, true}, {25, 0, false}, {0, 25, false}};
    for (const Row& row : rows) {
        Remake();
        game->OnNewGame();
        Place(0, 30);
        PersonRolls(3);
        const Rect hole = Hole(30);
        game->OnLButtonDown({hole.left + row.dx, hole.top + row.dy});
        EXPECT_EQ(HoleOf(0), row.hit ? 33 : 30) << row.dx << "," << row.dy;
        EXPECT_EQ(game->dragging(), !row.hit);
    }
}

// The window keeps the pressed spot under the pointer, then is held inside the screen the pointer
// is on. From (100, 50) with the pointer at (500, 10), left would be 100 + 490 = 590 and is held
// at 1024 - 640 = 384. From 1500 with the pointer at -300, the pointer is at 1200 on the left
// screen, so left becomes 1366 - 640 = 726, though most of the window would still lie on the right
// one. A window larger than its screen is put at the screen's top left.
TEST_F(MouseTest, DraggingKeepsTheWindowOnTheScreenUnderThePointer) {
    struct Row {
        const char* what;
        std::vector<Rect> screens;
        Rect window;
        Point to;  // the pointer, in window coordinates, after a press at (10, 10)
        std::int32_t left;
        std::int32_t top;
    };
    const Rect one{0, 0, 1024, 768};
    const Rect at{100, 50, 740, 530};
    // A laptop's screen with a larger primary screen to its right, and a screen that does not
    // start at (0, 0) at all.
    const std::vector<Rect> pair{{0, 0, 1366, 768}, {1366, 0, 3286, 1080}};
    const Rect off{1024, 100, 2944, 1180};
    const Rect onOff{1100, 150, 1740, 630};
    const Row rows[] = {
        {"within the screen", {one}, at, {30, 5}, 120, 45},
        {"past the right edge", {one}, at, {500, 10}, 384, 50},
        {"above the top", {one}, at, {10, -100}, 100, 0},
        {"past the left and bottom edges", {one}, at, {-200, 400}, 0, 288},
        {"a window larger than the screen", {{0, 0, 600, 400}}, at, {300, 300}, 0, 0},
        {"a screen not at the origin, past its top left", {off}, onOff, {-500, -500}, 1024, 100},
        {"a screen not at the origin, past its bottom right",
         {off},
         onOff,
         {3000, 2000},
         2304,
         700},
        {"past the right of the right screen", pair, {1500, 100, 2140, 580}, {2000, 10}, 2646, 100},
        {"across onto the left screen", pair, {1500, 100, 2140, 580}, {-300, 10}, 726, 100},
        {"down the taller right screen", {one, {1024, 0, 3584, 1440}}, at, {1200, 1000}, 1290, 960},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Remake would replace the host and with it the window and screens set here, so the host
        // is renewed by hand and arranged before Make creates the game.
        host = FakeHost{};
        host.window = row.window;
        host.screens = row.screens;
        Make();
        game->OnLButtonDown({10, 10});
        game->OnMouseMove(row.to);
        const auto moves = host.Calls(Call::MoveWindow);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].rect, (Rect{row.left, row.top, row.left + 640, row.top + 480}));
    }
}

// Being held at an edge does not shift the hold on the window: with the pointer at x 600 and then
// 900, left stays 384, and with the pointer back at 300 it is 290, again 10 less than the pointer.
TEST_F(MouseTest, TheWindowFollowsThePointerThroughoutADrag) {
    struct Step {
        Point pointer;  // on the screen
        std::int32_t left;
        std::int32_t top;
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
    };
    // The press is at (10, 10) in the window at (100, 50): the pointer is at (110, 60).
    const Row rows[] = {
        {"within the screen", {{{130, 65}, 120, 55}, {{150, 80}, 140, 70}, {{90, 40}, 80, 30}}},
        {"past the right edge and back",
         {{{600, 60}, 384, 50}, {{900, 70}, 384, 60}, {{300, 70}, 290, 60}}},
        {"above the top and back",
         {{{120, -50}, 110, 0}, {{130, -80}, 120, 0}, {{130, 30}, 120, 20}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        host = FakeHost{};
        host.window = {100, 50, 740, 530};
        Make();
        game->OnLButtonDown({10, 10});
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            // The window reports the pointer relative to where the window stands now.
            game->OnMouseMove(
                {step.pointer.x - host.window.left, step.pointer.y - host.window.top});
            EXPECT_EQ(host.window, (Rect{step.left, step.top, step.left + 640, step.top + 480}))
                << "move " << i;
        }
        // One call for each pointer move, also while an edge holds the window back.
        EXPECT_EQ(host.Calls(Call::MoveWindow).size(), row.steps.size());
    }
}

// The release alone ends the hold, so a later move far from the press must leave the window where
// it is.
TEST_F(MouseTest, ReleasingTheButtonEndsTheDragWherever) {
    Make();
    game->OnLButtonDown({10, 10});
    game->OnLButtonUp();
    game->OnMouseMove({300, 300});
    EXPECT_TRUE(host.Calls(Call::MoveWindow).empty());
}

}  // namespace
}  // namespace tarko::testing
