// The turn cycle on virtual time: who begins, who follows, the texts and the pacing of a turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

using ::testing::ElementsAre;
using TurnCycleTest = GameTest;

// Plays games on a fake host with a virtual clock, then checks the game's state and the host's log
// of timers, repaints, boxes and texts. Settings go into the store first, because making a game
// reads them; OnNewGame then begins play, and RunFor lets the timers fire. A computer's turn
// passes through two timers: the turn tick shows the text and starts the roll timer, whose tick
// rolls, moves a marble and starts the next turn timer. A person's turn waits for OnRollDie and a
// click instead. The later tests cover the pause for the options, rescaling and the wrap-around of
// the clock.
TEST_F(TurnCycleTest, SuccessiveGamesBeginWithSuccessiveSeats) {
    struct Row {
        int players;
        std::vector<int> firstSeats;
    };
    // Two players sit at seats 0 and 2, so their row skips 1 and 3. The lists run past the last
    // seat to show the return: with three players the fourth game begins with seat 0 again.
    const Row rows[] = {
        {2, {0, 2, 0, 2, 0}},
        {3, {0, 1, 2, 0, 1}},
        {4, {0, 1, 2, 3, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.players);
        Remake({.players = row.players, .humans = {1, 1, 1, 1}});
        std::vector<int> seats;
        // The same game object serves the whole row, because the first seat of a game follows from
        // the one before it.
        for (std::size_t i = 0; i < row.firstSeats.size(); ++i) {
            game->OnNewGame();  // "Quit this game?" is answered Yes
            seats.push_back(state().currentSeat);
            EXPECT_EQ(state().firstSeat, state().currentSeat);
        }
        EXPECT_EQ(seats, row.firstSeats);
    }
}

TEST_F(TurnCycleTest, SeatsTakeTurnsInOrder) {
    struct Row {
        int players;
        std::vector<int> order;
    };
    const Row rows[] = {
        {2, {0, 2, 0, 2}},
        {3, {0, 1, 2, 0, 1}},
        {4, {0, 1, 2, 3, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.players);
        // An emptied store keeps one row's settings out of the next row's game.
        store = MemoryStore{};
        Make({.players = row.players});
        // No game is begun here: the order starts with the seat a newly made game has, and
        // AdvanceSeat is called directly, without timers or dice.
        std::vector<int> order{state().currentSeat};
        while (order.size() < row.order.size()) {
            GameTestAccess::AdvanceSeat(*game);
            order.push_back(state().currentSeat);
        }
        EXPECT_EQ(order, row.order);
    }
}

TEST_F(TurnCycleTest, WelcomeTickSaysGoodLuckAndBeginsNoGame) {
    Make();
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
    host.StartTimer(TimerId::Welcome, kWelcomeMs);  // the window's first paint
    // One millisecond before the deadline the welcome must still stand; the next RunFor(1) reaches
    // the tick exactly.
    host.RunFor(kWelcomeMs - 1);
    EXPECT_EQ(state().welcomeShown, 1);
    host.RunFor(1);
    EXPECT_EQ(state().statusText, "Good Luck!");
    EXPECT_EQ(state().welcomeShown, 0);
    EXPECT_EQ(state().gameInProgress, 0);
    EXPECT_EQ(host.Calls(Call::RepaintAll).size(), 1u);
}

TEST_F(TurnCycleTest, NewGameDuringTheWelcomeAsksNothingAndEndsTheWelcome) {
    Make();
    host.StartTimer(TimerId::Welcome, kWelcomeMs);
    game->OnNewGame();
    // Twice the welcome time passes, so a welcome timer left running would fire and put "Good
    // Luck!" over the turn text.
    host.RunFor(2 * kWelcomeMs);
    EXPECT_TRUE(host.BoxTexts().empty());
    EXPECT_EQ(state().welcomeShown, 0);
    EXPECT_EQ(state().statusText, "Player's turn.");
    EXPECT_EQ(state().gameInProgress, 1);
    EXPECT_EQ(state().rollDieEnabled, 1);
}

TEST_F(TurnCycleTest, DecliningToQuitChangesNothing) {
    Make({.humans = {0, 0, 0, 0}});
    game->OnNewGame();
    host.RunFor(kFirstTurnMs);  // the turn tick: the roll timer is pending
    // The deadline is kept as well as the pending state: a timer that was stopped and started
    // again would still be pending, but would end later.
    const std::uint32_t rollDeadline = host.DeadlineOf(TimerId::Roll);
    // This is a copy, so the second OnNewGame cannot change what the later checks compare with.
    const GameState before = state();
    host.answers.push_back({.yes = false});
    game->OnNewGame();
    // Just one box is expected from two calls of OnNewGame: the first came during the welcome,
    // when there was no game to quit.
    EXPECT_THAT(host.BoxTexts(), ElementsAre("Quit this game?"));
    EXPECT_EQ(host.Calls(Call::AskYesNo)[0].value, static_cast<int>(MessageIcon::Warning));
    EXPECT_TRUE(host.IsPending(TimerId::Roll));
    EXPECT_EQ(host.DeadlineOf(TimerId::Roll), rollDeadline);
    EXPECT_EQ(state().currentSeat, before.currentSeat);
    EXPECT_EQ(state().statusText, before.statusText);
    for (int m = 0; m < kMarbleCount; ++m) {
        EXPECT_EQ(state().board.marbles[m].hole, before.board.marbles[m].hole);
    }
}

TEST_F(TurnCycleTest, AComputerTurnIsPlayedWhileQuitThisGameIsOpen) {
    Make({.humans = {0, 0, 0, 0}});
    game->OnNewGame();
    host.RunFor(kFirstTurnMs);
    host.QueueDice({6});
    // The box stays open long enough for the roll tick and the whole move.
    host.answers.push_back({.yes = false, .runMs = 3000});
    // The question opens just after the turn tick, and the roll is due 2000 ms later, well within
    // the 3000 ms. The answer No must then keep what was played meanwhile, not bring back the
    // board from before the question.
    game->OnNewGame();
    EXPECT_EQ(HoleOf(0), 16);
    EXPECT_EQ(state().dieValue, 6);
    EXPECT_TRUE(host.IsPending(TimerId::Turn));  // seat 0 rolls again after its 6
    EXPECT_EQ(state().gameInProgress, 1);
}

TEST_F(TurnCycleTest, NewGameStopsTheTimersOfTheAbandonedGame) {
    Make();
    game->OnNewGame();
    game->OnRollDie();  // a roll is under way
    ASSERT_TRUE(host.IsPending(TimerId::Roll));
    game->OnNewGame();
    // Checked before the clock moves: New Game itself has to cancel the roll, not leave it to a
    // tick that finds the game gone.
    EXPECT_FALSE(host.IsPending(TimerId::Roll));
    host.RunFor(10000);
    EXPECT_EQ(state().dieShown, 0);
    EXPECT_EQ(state().awaitingPick, 0);
}

TEST_F(TurnCycleTest, NoMarbleMovesInANewGameBeforeItsFirstRoll) {
    // With a person in every seat, the second game's first seat, 1, is one who could click a
    // marble. A computer there would hide the case.
    Make({.humans = {1, 1, 1, 1}});
    game->OnNewGame();
    PersonRolls(6);
    ASSERT_EQ(state().awaitingPick, 1);
    game->OnNewGame();
    ASSERT_EQ(state().currentSeat, 1);  // a person, who could take a marble out with the old 6
    EXPECT_EQ(state().awaitingPick, 0);
    // Each seat owns four marbles in a row, so marble 4 is seat 1's first and marble 0 is seat
    // 0's.
    for (const int m : {4, 0}) {  // the new current seat's marble, then the old one's
        SCOPED_TRACE(m);
        game->OnLButtonDown(Inside(m));
        // A press that is not a pick starts a drag, which proves that the click hit the marble and
        // still moved nothing. Before the first move a marble's hole has the marble's own number.
        EXPECT_TRUE(game->dragging());
        EXPECT_EQ(HoleOf(m), m);
        game->OnLButtonUp();
    }
}

TEST_F(TurnCycleTest, HidingTheDieRepaintsTheRollDieButton) {
    enum class Hide { NewGame, TurnTick };
    for (const Hide hide : {Hide::NewGame, Hide::TurnTick}) {
        SCOPED_TRACE(hide == Hide::NewGame ? "New Game" : "the turn tick");
        Remake();
        game->OnNewGame();
        PersonRolls(3);  // Player can't move; Ozzo's turn tick is due in 2000 ms
        ASSERT_EQ(state().dieShown, 1);
        // The roll itself has repainted the button, so the log is cleared to count the repaint
        // that comes from hiding the die.
        host.ClearLog();
        if (hide == Hide::NewGame) {
            game->OnNewGame();
        } else {
            host.RunFor(kNextTurnMs);
        }
        EXPECT_EQ(state().dieShown, 0);
        const auto repaints = host.Calls(Call::RepaintRollDie);
        // One repaint with value 0, no face, at the current time: setting dieShown alone would
        // leave the old face on the screen.
        ASSERT_EQ(repaints.size(), 1u);
        EXPECT_EQ(repaints[0].value, 0);
        EXPECT_EQ(repaints[0].time, host.now);
    }
}

TEST_F(TurnCycleTest, AComputerTurnIsPacedByItsTimers) {
    Make({.humans = {0, 0, 0, 0}});
    host.QueueDice({1});
    game->OnNewGame();
    // The turn text is on show at once and the die face is gone.
    EXPECT_EQ(state().statusText, "Player's turn.");
    EXPECT_EQ(state().dieShown, 0);
    EXPECT_EQ(host.DeadlineOf(TimerId::Turn), 1000u);

    host.RunFor(1000);
    // The text was in the state from the start, but the host is first told to show it at the turn
    // tick.
    EXPECT_THAT(host.StatusTexts(), ElementsAre("Player's turn."));
    EXPECT_EQ(host.Calls(Call::ShowStatusText)[0].time, 1000u);
    EXPECT_EQ(host.DeadlineOf(TimerId::Roll), 3000u);

    // The move waits inside the roll tick and carries the clock on, so frames later than 3000 are
    // already in the log when RunFor returns.
    host.RunFor(2000);  // the roll at 3000: a 1 takes marble 0 out after a 400 ms pause
    const auto dice = host.Calls(Call::RepaintRollDie);
    EXPECT_EQ(dice.back().value, 1);
    EXPECT_EQ(dice.back().time, 3000u);
    const auto frames = host.Calls(Call::RedrawMarbleArea);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().time, 3400u);
    // The last frame marks the arrival. The next turn is timed from there and not from the roll,
    // so a longer move does not eat into the pause after it.
    const std::uint32_t arrived = frames.back().time;
    EXPECT_EQ(HoleOf(0), 16);
    // A 1 gives no extra turn: seat 1 is next, its turn tick 2000 ms after the move.
    EXPECT_EQ(state().currentSeat, 1);
    EXPECT_EQ(host.StatusTexts().back(), "Ozzo's turn.");
    EXPECT_EQ(host.DeadlineOf(TimerId::Turn), arrived + 2000);
}

TEST_F(TurnCycleTest, AComputerSeatPlaysAtItsSkill) {
    // Seat 0 stands on its gate with a 1, its other marbles home, seat 1's marble just past the
    // gate: Classic and Easy capture it, Strong takes the center hole's shortcut instead.
    struct Row {
        int skill;
        int expected;
    };
    for (const Row& row : {Row{0, 22}, Row{1, 22}, Row{2, 72}}) {
        SCOPED_TRACE(row.skill);
        // A new host sets the clock back to zero and drops the dice and the log of the row before.
        host = FakeHost{};
        store = MemoryStore{};
        // The key for skill counts seats from 0, while the keys for names count from 1. It must be
        // written before Make, which reads it.
        store.WriteProfileInt(kSettingsSection, "skill0", row.skill);
        Make({.humans = {0, 0, 0, 0}});
        EXPECT_EQ(state().settings.skill[0], row.skill);
        host.QueueDice({1});
        game->OnNewGame();
        // The marbles are placed before the turn tick, so the computer chooses on this board when
        // it rolls at 3000.
        for (const auto& [m, hole] : {std::pair{0, 21}, {1, 74}, {2, 75}, {3, 76}, {4, 22}})
            Place(m, hole);
        // First turn tick, roll, pause before the move and a single step, since the die shows 1.
        host.RunFor(1000 + 2000 + kComputerPauseMs + kStepMs);
        EXPECT_EQ(HoleOf(0), row.expected);
        // Marble 4 stays on hole 22 just when the shortcut was taken; a capture must have sent it
        // away.
        EXPECT_EQ(HoleOf(4) == 22, row.expected == 72);
        EXPECT_EQ(state().currentSeat, 1);
    }
}

TEST_F(TurnCycleTest, ASixGivesTheSameSeatAnotherRoll) {
    // Seat 0 can move with a 6 from the start, or cannot at all: three marbles home, the fourth
    // blocked by them.
    struct Row {
        bool human;
        bool canMove;
    };
    const Row rows[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "human " << row.human << " canMove " << row.canMove);
        Remake({.humans = {row.human ? 1 : 0, 0, 0, 0}});
        game->OnNewGame();
        if (!row.canMove) {
            Place(0, 74);
            Place(1, 75);
            Place(2, 76);
            Place(3, 69);
        }
        host.QueueDice({6});
        if (row.human) {
            game->OnRollDie();
            // A person's roll takes its own time, and a click picks the marble afterwards. When
            // nothing can move there is nothing to pick, so no click follows.
            host.RunFor(kPersonRollMs);
            if (row.canMove) {
                game->OnLButtonDown(Inside(0));
            }
        } else {
            host.RunFor(kFirstTurnMs + kComputerRollMs);
        }
        // Marble 0 either comes out to its first hole, 16, or stays where it was placed, 74.
        EXPECT_EQ(HoleOf(0), row.canMove ? 16 : 74);
        EXPECT_EQ(state().currentSeat, 0);
        // Only the turn tick shows a text: neither "can't move" nor the next seat's turn.
        for (const std::string& text : host.StatusTexts()) {
            EXPECT_EQ(text, "Player's turn.");
        }
        // A person gets the button back at once and needs no turn timer. The computer goes through
        // a whole new turn: text, then roll timer.
        if (row.human) {
            EXPECT_EQ(state().rollDieEnabled, 1);
            EXPECT_FALSE(host.IsPending(TimerId::Turn));
        } else {
            EXPECT_EQ(host.DeadlineOf(TimerId::Turn), host.now + kNextTurnMs);
            host.RunFor(kNextTurnMs);  // the turn tick shows the same seat's text again
            EXPECT_EQ(host.StatusTexts().back(), "Player's turn.");
            EXPECT_EQ(host.StatusTexts().size(), 2u);
            EXPECT_TRUE(host.IsPending(TimerId::Roll));
        }
    }
}

TEST_F(TurnCycleTest, ASeatThatCannotMoveLosesItsTurn) {
    Make();  // seat 0 a person, seat 1 the computer
    game->OnNewGame();
    PersonRolls(3);  // every marble waits in the start area
    // Both facts share one text, because a separate second text would replace the first before it
    // could be read.
    EXPECT_THAT(host.StatusTexts(), ElementsAre("Player can't move. Ozzo's turn."));
    EXPECT_EQ(state().currentSeat, 1);
    EXPECT_EQ(state().awaitingPick, 0);
    EXPECT_EQ(host.DeadlineOf(TimerId::Turn), host.now + kNextTurnMs);
    EXPECT_EQ(state().rollDieEnabled, 0);
}

TEST_F(TurnCycleTest, APassedTurnToAPersonEnablesRollDie) {
    // With two players the opponent sits at seat 2, whose name is stored under "name3".
    Make({.players = 2, .humans = {1, 0, 1, 0}});
    store.WriteProfileString(kSettingsSection, "name3", "Nubbs");
    // The name was stored after Make, so OnCreate is called again to read it.
    game->OnCreate();
    game->OnNewGame();
    PersonRolls(2);
    EXPECT_THAT(host.StatusTexts(), ElementsAre("Player can't move. Nubbs' turn."));
    EXPECT_EQ(state().currentSeat, 2);
    EXPECT_EQ(state().rollDieEnabled, 1);
    EXPECT_FALSE(host.IsPending(TimerId::Turn));
}

TEST_F(TurnCycleTest, TurnTextsJoinNameAndSuffixAsPlainText) {
    struct Row {
        std::string name;
        std::string text;
    };
    // A name ending in s, small or capital, takes the apostrophe alone. The last name would be
    // damaged if the text were built by using it as a format string.
    const Row rows[] = {
        {"Player", "Player's turn."},
        {"Nubbs", "Nubbs' turn."},
        {"ATLAS", "ATLAS' turn."},
        {"100%s%d", "100%s%d's turn."},
    };
    for (const Row& row : rows) {
        store = MemoryStore{};
        store.WriteProfileString(kSettingsSection, "name1", row.name);
        Make();
        EXPECT_EQ(game->TurnText(0), row.text);
    }
}

TEST_F(TurnCycleTest, ResumingAfterOptionsRestartsTheTurn) {
    struct Row {
        bool human;
        bool picking;
        bool enabled;
        bool turnTimer;
    };
    const Row rows[] = {
        {true, false, true, false},
        {true, true, false, false},
        {false, false, false, true},
        {false, true, false, true},  // a seat switched from a person to the computer
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "human " << row.human << " picking " << row.picking);
        Remake({.humans = {row.human ? 1 : 0, 0, 0, 0}});
        game->OnNewGame();
        // The state is set by hand to reach each case without playing to it. The button starts
        // off, so an enabled one must come from the resume.
        state().awaitingPick = row.picking ? 1 : 0;
        state().rollDieEnabled = 0;
        game->PauseForOptions();
        // Both timers must be stopped, or the computer would play on behind the open dialog.
        EXPECT_FALSE(host.IsPending(TimerId::Roll));
        EXPECT_FALSE(host.IsPending(TimerId::Turn));
        host.RunFor(5000);  // the dialog is open
        game->ResumeAfterOptions();
        EXPECT_EQ(state().rollDieEnabled, row.enabled ? 1 : 0);
        EXPECT_EQ(host.IsPending(TimerId::Turn), row.turnTimer);
        if (row.turnTimer) {
            // The full 2000 ms count from the resume, however long the dialog was open. A pick
            // left over from a person is dropped, as the computer rolls anew.
            EXPECT_EQ(host.DeadlineOf(TimerId::Turn), host.now + kNextTurnMs);
            EXPECT_EQ(state().awaitingPick, 0);
        }
    }
}

TEST_F(TurnCycleTest, ResumingWithNoGameDoesNothing) {
    Make();
    game->ResumeAfterOptions();
    EXPECT_TRUE(host.Calls(Call::EnableRollDie).empty());
    EXPECT_TRUE(host.Calls(Call::StartTimer).empty());
}

TEST_F(TurnCycleTest, RescalingKeepsEveryMarbleOnItsHole) {
    Make();
    game->OnNewGame();
    // The holes are all different and include the center hole, 72, and a home hole, 76, as well as
    // holes of the start area and the track.
    const int holes[kMarbleCount] = {16, 72, 2, 76, 58, 5, 6, 7, 44, 9, 88, 11, 30, 13, 14, 71};
    for (int m = 0; m < kMarbleCount; ++m) {
        Place(m, holes[m]);
    }
    // RescaleBoard takes the new scale from the settings, so it is set first.
    state().settings.scale = 2;
    GameTestAccess::RescaleBoard(*game);
    EXPECT_EQ(state().board.layout.scale, 2);
    for (int m = 0; m < kMarbleCount; ++m) {
        EXPECT_EQ(HoleOf(m), holes[m]);
        // The hole's number could survive while its place on the screen stayed old, so the
        // coordinate is checked too: twice that of scale 1.
        EXPECT_EQ(state().board.marbles[m].hole.left, MakeLayout(1).holes[holes[m]].left * 2);
    }
    EXPECT_TRUE(IsBoardConsistent(state().board));
}

TEST_F(TurnCycleTest, APauseWhoseDeadlinePassesTheWrapAroundIsSkipped) {
    struct Row {
        std::uint32_t start;
        bool waits;
    };
    // The pause is 600 ms. From 0xFFFFFFFF - 600 it ends at 0xFFFFFFFF, which still fits in 32
    // bits; one millisecond later the sum wraps to 0, a deadline that seems long past.
    const Row rows[] = {{0, true}, {0xFFFFFFFFu - 600u, true}, {0xFFFFFFFFu - 599u, false}};
    for (const Row& row : rows) {
        host = FakeHost{};
        Make();
        state().dieValue = 1;
        Place(0, 30);
        host.now = row.start;
        // From hole 30 to 31 is one step, hence at most one wait. The marble must arrive whether
        // or not the wait took place.
        GameTestAccess::MoveMarble(*game, 0, Hole(31));
        EXPECT_EQ(host.Calls(Call::Wait).size(), row.waits ? 1u : 0u) << row.start;
        EXPECT_EQ(HoleOf(0), 31);
    }
}

}  // namespace
}  // namespace tarko::testing
