// A seat changing hands in the game under way: the computer takes a person's seat, at once when
// the game waits for that person, and gives it back; what no game has is refused.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using HandOverTest = GameTest;

constexpr int kClassic = static_cast<int>(Skill::Classic);
constexpr int kStrong = static_cast<int>(Skill::Strong);

TEST_F(HandOverTest, TheComputerTakesTheSeatWhoseRollOrPickIsAwaited) {
    struct Row {
        const char* waiting;
        bool rolled;  // the person has rolled a 6 and the game waits for the pick
    };
    const Row rows[] = {{"for the roll", false}, {"for the pick", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.waiting);
        Remake();
        game->OnNewGame();
        if (row.rolled) {
            PersonRolls(6);
            ASSERT_EQ(state().awaitingPick, 1);
        }
        ASSERT_EQ(state().currentSeat, 0);
        ASSERT_TRUE(game->Apply(HandOverInput{0, true, kClassic, false}));
        EXPECT_EQ(state().settings.isHuman[0], 0);
        EXPECT_EQ(state().settings.skill[0], kClassic);
        EXPECT_EQ(state().awaitingPick, 0);
        EXPECT_EQ(state().rollDieEnabled, 0);
        if (row.rolled) {
            // The computer has made the move with the 6 shown: a marble of seat 0 left its start.
            EXPECT_EQ(state().extraRoll, 1);
        } else {
            EXPECT_TRUE(host.IsPending(TimerId::Turn));
        }
        // The game goes on by itself: no person is waited for any more.
        host.QueueDice({3, 3, 3, 3, 3, 3, 3, 3});
        host.RunFor(60000);
        EXPECT_EQ(state().rollDieEnabled, 0);
        EXPECT_EQ(state().awaitingPick, 0);
    }
}

TEST_F(HandOverTest, ASeatIsHandedBackAsItWasBroughtAndWrongOnesAreRefused) {
    Make({.humans = {1, 0, 0, 0}});
    game->OnNewGame();
    ASSERT_TRUE(game->Apply(HandOverInput{2, true, kClassic, false}));
    ASSERT_TRUE(game->Apply(HandOverInput{2, false, kStrong, false}));
    EXPECT_EQ(state().settings.isHuman[2], 0);
    EXPECT_EQ(state().settings.skill[2], kStrong);
    ASSERT_TRUE(game->Apply(HandOverInput{3, false, kClassic, true}));
    EXPECT_EQ(state().settings.isHuman[3], 1);
    // The save of the game carries who plays each seat and at which skill.
    const std::optional<SavedGame> saved = game->CaptureGame();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->seats[2].skill, kStrong);
    EXPECT_EQ(saved->seats[3].isHuman, 1);

    const HandOverInput wrong[] = {{-1, true, kClassic, false},
                                   {kSeatCount, true, kClassic, false},
                                   {1, true, static_cast<int>(Skill::Expert) + 1, false},
                                   {1, true, -1, false}};
    const std::array<std::int32_t, kSeatCount> skills = state().settings.skill;
    for (const HandOverInput& input : wrong) {
        EXPECT_FALSE(game->Apply(input)) << input.seat << " " << input.skill;
    }
    EXPECT_EQ(state().settings.skill, skills);
}

}  // namespace
}  // namespace tarko::testing
