// The end of a game: the win message for a person and for the computer, and both answers.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using ::testing::ElementsAre;
class WinTest : public GameTest {
protected:
    /// Three of seat 0's marbles home and the fourth on hole 65, six hops from its home row.
    void ArrangeWinWithASix() {
        Place(0, 74);
        Place(1, 75);
        Place(2, 76);
        Place(3, 65);
    }
};

TEST_F(WinTest, APersonsWinIsAGreatGame) {
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another);
        Remake();
        game->OnNewGame();
        ArrangeWinWithASix();
        host.answers.push_back({.yes = another});
        PersonRolls(6);
        game->OnLButtonDown(Inside(65));

        EXPECT_THAT(host.BoxTexts(),
                    ElementsAre("Player wins!! Great game!!!\nPlay another game?"));
        EXPECT_EQ(host.Calls(Call::AskYesNo)[0].value, static_cast<int>(MessageIcon::Question));
        if (another) {
            // The next game begins at once with the next seat, without "Quit this game?".
            EXPECT_EQ(state().gameInProgress, 1);
            EXPECT_EQ(state().currentSeat, 1);
            EXPECT_EQ(HoleOf(3), 3);
            EXPECT_TRUE(host.IsPending(TimerId::Turn));
        } else {
            // A win on a 6 gives no extra roll: the board stays as it is, and nothing is pending.
            EXPECT_EQ(state().gameInProgress, 0);
            EXPECT_EQ(state().statusText, "Game Over");
            EXPECT_EQ(host.StatusTexts().back(), "Game Over");
            EXPECT_EQ(HoleOf(3), 73);
            EXPECT_EQ(state().rollDieEnabled, 0);
            EXPECT_FALSE(host.IsPending(TimerId::Roll));
            EXPECT_FALSE(host.IsPending(TimerId::Turn));
            game->OnRollDie();
            EXPECT_FALSE(host.IsPending(TimerId::Roll));
            // New Game then asks nothing either.
            game->OnNewGame();
            EXPECT_EQ(host.BoxTexts().size(), 1u);
            EXPECT_EQ(state().gameInProgress, 1);
        }
    }
}

TEST_F(WinTest, AComputersWinIsAGoodGame) {
    store.WriteProfileString(kSettingsSection, "name3", "Tavin");
    Make({.humans = {0, 0, 0, 0}});
    game->OnNewGame();
    state().currentSeat = 2;  // seat 2 rolls next
    Place(8, 82);
    Place(9, 83);
    Place(10, 84);
    Place(11, 39);  // 40, 41, 42, then its home row
    host.QueueDice({4});
    host.answers.push_back({.yes = false});
    host.RunFor(kFirstTurnMs + kComputerRollMs);

    EXPECT_THAT(host.BoxTexts(), ElementsAre("Tavin wins. Good game!\nPlay another game?"));
    EXPECT_EQ(HoleOf(11), 81);
    EXPECT_EQ(state().statusText, "Game Over");
}

}  // namespace
}  // namespace tarko::testing
