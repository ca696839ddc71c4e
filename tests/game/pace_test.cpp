// The pace on virtual time: a computer's turn, its hops and glides at As designed and at Quick,
// and a pace chosen in the options taking effect at once.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using PaceTest = GameTest;

struct PaceRow {
    int pace;
    std::uint32_t firstTurnMs;
    std::uint32_t nextTurnMs;
    std::uint32_t stepMs;
    std::uint32_t glideFrameMs;
};

// The rolls take their own times at both paces (1000 ms a person's, 2000 ms a computer's), and a
// computer moves 400 ms after its die face shows.
constexpr PaceRow kPaces[] = {
    {0, 1000, 2000, 600, 20},
    {1, 500, 500, 150, 10},
};

TEST_F(PaceTest, AComputerTurnWaitsAsLongAsItsPaceSays) {
    for (const PaceRow& row : kPaces) {
        SCOPED_TRACE(row.pace);
        Remake({.humans = {0, 0, 0, 0}, .pace = row.pace});
        host.QueueDice({1});
        game->OnNewGame();
        EXPECT_EQ(host.DeadlineOf(TimerId::Turn), row.firstTurnMs);

        host.RunFor(row.firstTurnMs);
        const std::uint32_t rolled = row.firstTurnMs + 2000;
        EXPECT_EQ(host.DeadlineOf(TimerId::Roll), rolled);

        host.RunFor(2000);  // a 1 glides marble 0 out of its start area after the pause
        const auto frames = host.Calls(Call::RedrawMarbleArea);
        ASSERT_GE(frames.size(), 3u);
        EXPECT_EQ(frames.front().time, rolled + 400);
        EXPECT_EQ(frames[1].time - frames[0].time, row.glideFrameMs);
        EXPECT_EQ(HoleOf(0), 16);
        EXPECT_EQ(state().currentSeat, 1);
        EXPECT_EQ(host.DeadlineOf(TimerId::Turn), frames.back().time + row.nextTurnMs);
    }
}

TEST_F(PaceTest, AHopTakesAsLongAsItsPaceSays) {
    for (const PaceRow& row : kPaces) {
        SCOPED_TRACE(row.pace);
        Remake({.sound = 1, .pace = row.pace});
        Place(0, 20);
        state().dieValue = 3;
        host.now = 1000;
        GameTestAccess::MoveMarble(*game, 0, Hole(23));
        const auto sounds = host.Calls(Call::PlaySound);
        ASSERT_EQ(sounds.size(), 3u);
        for (std::uint32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(sounds[i].time, 1000 + row.stepMs * i);
        }
        EXPECT_EQ(host.now, 1000 + 3 * row.stepMs);
    }
}

TEST_F(PaceTest, APaceChosenInTheOptionsIsStoredAndTakesEffectAtOnce) {
    for (const PaceRow& row : kPaces) {
        SCOPED_TRACE(row.pace);
        Remake({.humans = {0, 0, 0, 0}, .pace = 1 - row.pace});
        game->OnNewGame();
        game->PauseForOptions();
        tarko::Options options = game->CurrentOptions();
        options.settings.pace = row.pace;
        game->ApplyOptions(options);
        EXPECT_EQ(store.values["tarko/pace"], std::to_string(row.pace));
        // The computer's turn begins afresh at the new pace.
        EXPECT_EQ(host.DeadlineOf(TimerId::Turn), host.now + row.nextTurnMs);
    }
}

}  // namespace
}  // namespace tarko::testing
