// Rolling the die: when Roll Die is heard, and what the roll tick shows and plays.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using DieRollTest = GameTest;

// Each row takes away one of the three conditions and leaves the other two in place, so every
// condition is shown to block the roll by itself.
TEST_F(DieRollTest, RollDieIsIgnoredOutsideAPersonsTurnToRoll) {
    struct Row {
        const char* when;
        bool gameInProgress;
        bool humanTurn;
        bool buttonEnabled;
    };
    const Row rows[] = {
        {"no game", false, true, true},
        {"a computer seat's turn", true, false, true},
        {"button disabled", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.when);
        // A new host drops the timers, log and clock of the row before. It has no game attached
        // yet, so Make has to follow.
        host = FakeHost{};
        Make({.humans = {row.humanTurn ? 1 : 0, 0, 0, 0}});
        state().gameInProgress = row.gameInProgress ? 1 : 0;
        state().rollDieEnabled = row.buttonEnabled ? 1 : 0;
        // Set-up calls are cleared away so that an empty log proves the ignored press did nothing
        // at all.
        host.ClearLog();
        game->OnRollDie();
        EXPECT_FALSE(host.IsPending(TimerId::Roll));
        EXPECT_TRUE(host.log.empty());
        EXPECT_EQ(state().dieShown, 1);  // the die face stays
    }
}

TEST_F(DieRollTest, ARollCannotBeRepeatedWhileAPickIsAwaited) {
    Make();
    game->OnNewGame();
    PersonRolls(6);
    ASSERT_EQ(state().awaitingPick, 1);
    game->OnRollDie();
    EXPECT_FALSE(host.IsPending(TimerId::Roll));
    // Five seconds is far more than the one-second roll, so a roll started by mistake would have
    // shown up.
    host.RunFor(5000);
    EXPECT_EQ(state().dieValue, 6);
    EXPECT_EQ(state().awaitingPick, 1);
}

TEST_F(DieRollTest, PressingRollDieAgainStartsTheSecondOver) {
    Make();
    game->OnNewGame();
    game->OnRollDie();
    host.RunFor(600);
    game->OnRollDie();
    // This reaches 1599 ms after the first press, where its own roll would long have ended. The
    // die is still hidden, and the next millisecond completes 1000 ms from the second press.
    host.RunFor(999);
    EXPECT_EQ(state().dieShown, 0);
    host.RunFor(1);
    EXPECT_EQ(state().dieShown, 1);
    EXPECT_EQ(host.Calls(Call::PlaySound).size(), 0u);
}

TEST_F(DieRollTest, TheDieFaceAppearsAfterTheRollSound) {
    struct Row {
        int sound;
        std::uint32_t faceShownAt;
    };
    // With sound on, the face waits for the roll clip: the timer fires at 1000 and the synchronous
    // play moves the clock on by 452, so the repaint is recorded at 1452.
    const Row rows[] = {{0, 1000}, {1, 1000 + 452}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sound);
        host = FakeHost{};
        Make({.sound = row.sound});
        game->OnNewGame();
        host.QueueDice({4});
        game->OnRollDie();
        // The host records 0 for the button as long as the die is hidden.
        EXPECT_EQ(host.Calls(Call::RepaintRollDie).back().value, 0);  // the plain button
        host.RunFor(kPersonRollMs);

        const auto sounds = host.Calls(Call::PlaySound);
        ASSERT_EQ(sounds.size(), row.sound == 1 ? 1u : 0u);
        if (row.sound == 1) {
            EXPECT_EQ(sounds[0].value, static_cast<int>(Sound::Roll));
            EXPECT_EQ(sounds[0].extra, 1);  // synchronous
        }
        const Record face = host.Calls(Call::RepaintRollDie).back();
        EXPECT_EQ(face.value, 4);
        EXPECT_EQ(face.time, row.faceShownAt);
        // Roll Die is switched off at the same virtual moment as the face appears, not when the
        // button was pressed.
        const Record button = host.Calls(Call::EnableRollDie).back();
        EXPECT_EQ(button.value, 0);
        EXPECT_EQ(button.time, row.faceShownAt);
    }
}

TEST_F(DieRollTest, ANewGameBegunByTheComputerLeavesRollDieAsItWasUntilTheRoll) {
    Make();  // seat 0 a person, seat 1 the computer
    game->OnNewGame();
    ASSERT_EQ(state().rollDieEnabled, 1);
    host.ClearLog();
    // With no answers queued, the host says yes to any question at once, so the clock still stands
    // at 0.
    game->OnNewGame();  // the second game begins with seat 1
    ASSERT_EQ(state().currentSeat, 1);
    EXPECT_TRUE(host.Calls(Call::EnableRollDie).empty());
    game->OnRollDie();  // not a person's turn: ignored although the button is enabled
    EXPECT_FALSE(host.IsPending(TimerId::Roll));
    host.RunFor(kFirstTurnMs + kComputerRollMs);
    // The log was cleared before the second game, so the first entry is the computer's roll
    // switching the button off. Its time is counted from 0.
    EXPECT_EQ(host.Calls(Call::EnableRollDie).front().value, 0);
    EXPECT_EQ(host.Calls(Call::EnableRollDie).front().time, kFirstTurnMs + kComputerRollMs);
}

}  // namespace
}  // namespace tarko::testing
