// The keyboard pick: which marbles are offered, how the keys go through them, and that a chosen
// marble moves exactly as a click on it does; whole games played with the keyboard commands only.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "game/marble_places.h"
#include "game_fixture.h"

namespace tarko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using KeyboardPickTest = GameTest;

// A position and a roll, with the marbles that may then be picked. Marbles not listed stay in
// their start holes, where marble m stands on hole m.
struct OfferRow {
    const char* what;
    int die;
    std::vector<std::pair<int, int>> marbles;  // marble, hole
    std::vector<int> offered;                  // PickCandidates
};
// Seat 0 owns marbles 0 to 3. Only the first waiting marble is offered, and only with a 1 or a 6.
// With marble 0 on 40, marble 1 on 76 and a 1, marble 0 can go to 41, marble 1 is on the last home
// hole and marble 2 is the first still waiting, hence 0 and 2. With a 2, marble 0 on 30 would land
// on its own marble on 32, which leaves marble 1.
const OfferRow kOfferRows[] = {
    {"four waiting marbles and a 6: only the inner one", 6, {}, {0}},
    {"the inner holes empty: the first waiting marble leaves", 1, {{0, 40}, {1, 76}}, {0, 2}},
    {"a waiting marble cannot leave with a 3", 3, {{0, 30}}, {0}},
    {"a home marble that would overshoot is not offered", 3, {{0, 30}, {1, 76}}, {0}},
    {"an own marble in the way blocks", 2, {{0, 30}, {1, 32}}, {1}},
    {"one on the track and one out with a 1", 1, {{0, 30}}, {0, 1}},
};
TEST_F(KeyboardPickTest, OnlyTheMarblesThatCanMoveAreOffered) {
    for (const OfferRow& row : kOfferRows) {
        SCOPED_TRACE(row.what);
        Remake();
        game->OnNewGame();
        for (const auto& [m, hole] : row.marbles) {
            Place(m, hole);
        }
        EXPECT_TRUE(game->PickCandidates().empty());  // nothing before the roll
        PersonRolls(row.die);
        ASSERT_EQ(state().awaitingPick, 1);
        EXPECT_EQ(game->PickCandidates(), row.offered);
    }
}

// With a 2 the marbles go to 32, 42 and 52, none in another's way. The first key takes marble 0,
// the fourth comes back to it from marble 2, and a step back from 0 goes to 2. With false as the
// second argument, OnPickNext returns false at the end and leaves the highlight where it was.
TEST_F(KeyboardPickTest, TheKeysGoRoundTheMovableMarbles) {
    Make();
    game->OnNewGame();
    Place(0, 30);
    Place(1, 40);
    Place(2, 50);  // marble 3 waits and cannot leave with a 2
    PersonRolls(2);
    EXPECT_EQ(state().pickHighlight, kNoMarble);  // several marbles: nothing offered yet
    std::vector<int> seen;
    for (int key = 0; key < 4; ++key) {
        EXPECT_TRUE(game->OnPickNext(+1));
        seen.push_back(state().pickHighlight);
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 0));
    EXPECT_TRUE(game->OnPickNext(-1));
    EXPECT_EQ(state().pickHighlight, 2);
    EXPECT_EQ(state().pickTargetHole, 52);
    // Without going round the end (Tab inside the board), the last marble is where it stops.
    EXPECT_FALSE(game->OnPickNext(+1, false));
    EXPECT_EQ(state().pickHighlight, 2);
    EXPECT_TRUE(game->OnPickNext(-1, false));
    EXPECT_EQ(state().pickHighlight, 1);
}

// Plays each row twice from the same position, first with a click and then with the keys, and
// compares the two: the same questions, the same holes for all marbles, and the same marble
// drawings in the same order.
TEST_F(KeyboardPickTest, AChosenMarbleMovesAsAClickOnItWould) {
    // The waiting marble that leaves, and the center hole question answered both ways.
    struct Row {
        const char* what;
        int die;
        std::vector<std::pair<int, int>> marbles;
        bool answer;
        std::vector<std::string> boxes;
    };
    const Row rows[] = {
        {"out of the start area", 6, {{0, 40}}, true, {}},
        {"to the center hole", 3, {{0, 19}}, true, {std::string(kCenterHoleQuestion)}},
        {"past the center hole", 3, {{0, 19}}, false, {std::string(kCenterHoleQuestion)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::array<std::vector<int>, 2> holes;
        std::array<std::vector<Record>, 2> calls;
        for (int byKey = 0; byKey < 2; ++byKey) {
            Remake();
            game->OnNewGame();
            for (const auto& [m, hole] : row.marbles) {
                Place(m, hole);
            }
            PersonRolls(row.die);
            // The last candidate is the marble under test: with a 6 and marble 0 on 40 the
            // candidates are 0 and 1, and 1 is the one that leaves. As it is one of the
            // candidates, the loop below reaches it by going round.
            const int m = game->PickCandidates().back();
            host.answers.push_back({row.answer, 0});
            if (byKey == 1) {
                while (state().pickHighlight != m) {
                    game->OnPickNext(+1);
                }
                // Cleared after the highlight is in place, so that the log holds only what the
                // choice itself does, as it does for the click.
                host.ClearLog();
                game->OnPickChosen();
            } else {
                host.ClearLog();
                game->OnLButtonDown(Inside(HoleOf(m)));
            }
            EXPECT_EQ(host.BoxTexts(), row.boxes);
            for (int b = 0; b < kMarbleCount; ++b) {
                holes[byKey].push_back(HoleOf(b));
            }
            calls[byKey] = host.Calls(Call::DrawMarble);
            EXPECT_EQ(state().awaitingPick, 0);
            EXPECT_EQ(state().pickHighlight, kNoMarble);
        }
        EXPECT_EQ(holes[0], holes[1]);
        ASSERT_EQ(calls[0].size(), calls[1].size());
        for (std::size_t i = 0; i < calls[0].size(); ++i) {
            EXPECT_EQ(calls[0][i].rect, calls[1][i].rect);
        }
    }
}

// With a 1, both marble 0 and the waiting marble 1 could go. Nothing is highlighted, so the first
// OnPickChosen only highlights the first candidate and the pick stays open; the second moves it
// from 30 to 31.
TEST_F(KeyboardPickTest, EnterFirstShowsAMarbleThenMovesIt) {
    Make();
    game->OnNewGame();
    Place(0, 30);
    PersonRolls(1);
    game->OnPickChosen();
    EXPECT_EQ(state().awaitingPick, 1);
    EXPECT_EQ(state().pickHighlight, 0);
    EXPECT_EQ(HoleOf(0), 30);
    game->OnPickChosen();
    EXPECT_EQ(HoleOf(0), 31);
    EXPECT_EQ(state().awaitingPick, 0);
}

TEST_F(KeyboardPickTest, TheFirstMovableMarbleIsOfferedAtOnceOnlyToAKeyboardPlayer) {
    // With the mouse the board looks as it always has: no offer, no extra repaint.
    Make({.players = 2, .humans = {1, 0, 1, 0}});
    game->OnNewGame();
    host.ClearLog();
    PersonRolls(6);
    EXPECT_EQ(state().pickHighlight, kNoMarble);
    EXPECT_TRUE(host.Calls(Call::RepaintAll).empty());
    // Once the keys have picked, the first movable marble is offered as soon as the die shows,
    // whether it is the only one or one of several.
    game->OnPickChosen();
    // The call before only highlighted marble 0; this one brings it out to hole 16, and the 6
    // gives seat 0 another roll.
    game->OnPickChosen();
    EXPECT_EQ(HoleOf(0), 16);
    // Off hole 16, where seat 0's marbles come out, so that with a 1 marble 1 can leave as well
    // and there are two to offer.
    Place(0, 30);
    host.QueueDice({1});
    game->OnRollDie();
    host.RunFor(kPersonRollMs);
    ASSERT_EQ(game->PickCandidates(), (std::vector<int>{0, 1}));
    EXPECT_EQ(state().pickHighlight, 0);
    EXPECT_EQ(state().pickTargetHole, 31);
    game->OnPickChosen();
    // A press on the board hands the pick back to the mouse.
    ASSERT_EQ(state().currentSeat, 2);
    // No pick is awaited here, so the press also takes hold of the window; the release lets it go
    // before the next roll.
    game->OnLButtonDown({1, 1});
    game->OnLButtonUp();
    PersonRolls(6);
    EXPECT_EQ(state().pickHighlight, kNoMarble);
}

TEST_F(KeyboardPickTest, NoKeyDoesAnythingWhileNoPickIsAwaited) {
    Make();
    game->OnNewGame();
    host.ClearLog();
    EXPECT_FALSE(game->OnPickNext(+1));
    game->OnPickChosen();
    EXPECT_EQ(state().pickHighlight, kNoMarble);
    EXPECT_TRUE(host.Calls(Call::RepaintAll).empty());
    for (int m = 0; m < kMarbleCount; ++m) {
        EXPECT_EQ(HoleOf(m), m);
    }
}

// Plays games to their end with the keyboard commands alone: each person rolls with the Roll Die
// command and picks with the pick keys, going once round the offered marbles before choosing.
TEST_F(KeyboardPickTest, WholeGamesPlayedWithTheKeysOnly) {
    struct Row {
        const char* what;
        Options options;
        std::vector<int> people;
    };
    const Row rows[] = {
        {"one person against three computers", {.players = 4, .humans = {1, 0, 0, 0}}, {0}},
        {"two persons", {.players = 2, .humans = {1, 0, 1, 0}}, {0, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Remake(row.options);
        // Past the center hole whenever asked, and No to another game at the end.
        host.answers.assign(1000, {false, 0});
        game->OnNewGame();
        int picks = 0;
        // The step limit keeps a game that does not end from hanging the test; the assertion on
        // gameInProgress after the loop tells the two ways out apart.
        for (int step = 0; step < 200000 && state().gameInProgress == 1; ++step) {
            const int seat = state().currentSeat;
            if (row.options.humans[seat] == 1 && state().rollDieEnabled == 1) {
                game->OnRollDie();
                host.RunFor(kPersonRollMs);
            } else if (state().awaitingPick == 1) {
                const std::size_t offered = game->PickCandidates().size();
                // One key more than there are marbles, so each is highlighted at least once. From
                // no highlight, three marbles take four keys and end on the first; if the first
                // was already highlighted at the roll, the keys end on the second.
                for (std::size_t key = 0; key <= offered; ++key) {
                    game->OnPickNext(+1);
                }
                game->OnPickChosen();
                ++picks;
            } else {
                // Neither a person's roll nor a pick is awaited, so time runs on for the
                // computers' turns.
                host.RunFor(100);
            }
        }
        ASSERT_EQ(state().gameInProgress, 0);
        EXPECT_GT(picks, 20);
        const std::vector<std::string> boxes = host.BoxTexts();
        ASSERT_FALSE(boxes.empty());
        const std::string& last = boxes.back();
        // The turn does not pass on after a win, so the current seat is the winner's.
        const int winner = state().currentSeat;
        const bool person = row.options.humans[winner] == 1;
        EXPECT_EQ(last, state().settings.playerName[winner] +
                            std::string(person ? kPersonWins : kComputerWins));
        EXPECT_EQ(state().statusText, kGameOverText);
        EXPECT_TRUE(host.Calls(Call::ShowMessage).empty());  // no marble refused: all could move
    }
}

struct PlaceRow {
    int marble;
    int hole;
    const char* words;
};
// The rows share one game, so a marble stays where an earlier row put it: the fourth row counts
// from marble 0 on hole 70, set by the third. The track runs from 16 to 71 and on to 16 again, so
// 70 to 16 is two holes. From 16, seat 0 has 71 - 16 = 55 holes to go, and seat 1, which turns in
// after 56, has 57 - 16 = 41.
const PlaceRow kPlaceRows[] = {
    {13, 13, "Nubbs, yellow marble 2, waiting in the start area"},
    // Seat 0 enters its home row from hole 70, seat 1 from hole 56.
    {0, 16, "Player, red marble 1, on the track, 55 holes from home"},
    {0, 70, "Player, red marble 1, on the track, 1 hole from home"},
    // Read for the person: Player's marble 1 stands on hole 70, two holes behind.
    {4, 16,
     "Ozzo, blue marble 1, on the track, 41 holes from home, 2 holes ahead of your nearest "
     "marble"},
    {0, kCenterHole, "Player, red marble 1, in the center hole"},
    {0, kFirstHomeHole, "Player, red marble 1, home, hole 1 of 4"},
    // Seat 1's home row is holes 77 to 80: its last hole is the fourth.
    {5, 80, "Ozzo, blue marble 2, home, hole 4 of 4"},
};
// No game is begun: DescribeMarble works from the state alone, with the default names and the
// person at seat 0 as the reader.
TEST_F(KeyboardPickTest, TheMarblesInWords) {
    Make();
    for (const PlaceRow& row : kPlaceRows) {
        Place(row.marble, row.hole);
        EXPECT_EQ(DescribeMarble(state(), row.marble), row.words);
    }
}

TEST_F(KeyboardPickTest, WithMarksOnEachMarbleAlsoNamesItsSeatsMark) {
    Make();
    state().settings.marks = 1;
    struct Row {
        int marble;
        int hole;
        const char* words;
    };
    for (const Row& row : {Row{0, 70,
                               "Player, red marble 1 with a ring, on the track, 1 hole from "
                               "home"},
                           Row{5, 80, "Ozzo, blue marble 2 with a square, home, hole 4 of 4"},
                           Row{9, 9,
                               "Tavin, green marble 2 with a triangle, waiting in the start "
                               "area"},
                           Row{13, 13,
                               "Nubbs, yellow marble 2 with a cross, waiting in the start "
                               "area"}}) {
        Place(row.marble, row.hole);
        EXPECT_EQ(DescribeMarble(state(), row.marble), row.words);
    }
    // Marble 15 is the fourth of seat 3. It is put on its new hole before the call, and the hole
    // it left is passed in: from 27 a 3 goes to 28, then 85 and 86, the second hole of that seat's
    // home row.
    Place(15, 86);
    state().dieValue = 3;
    EXPECT_EQ(DescribeMove(state(), 15, 27, HoleOf(15)),
              "Nubbs moves yellow marble 4 with a cross 3 holes home, to hole 2 of 4");
}

struct RelativeRow {
    const char* what;
    std::array<int, kSeatCount> humans;
    int currentSeat;
    std::vector<std::pair<int, int>> marbles;  // marble, hole
    int read;                                  // the marble read
    const char* words;
};
// Marble 4 on 45 is 25 holes past marble 0 on 20 but 5 past marble 1 on 40, and the smaller
// distance is told. Marble 8 on 70 reaches marble 0 on 17 over 71, 16 and 17, so it is three
// behind. A marble in the center hole is not measured from, and with no person there is no reader;
// both leave the comparison out.
const RelativeRow kRelativeRows[] = {
    {"ahead of the nearer of two",
     {1, 0, 0, 0},
     0,
     {{0, 20}, {1, 40}, {4, 45}},
     4,
     "Ozzo, blue marble 1, on the track, 12 holes from home, 5 holes ahead of your nearest marble"},
    {"behind, across the end of the track",
     {1, 0, 0, 0},
     0,
     {{0, 17}, {8, 70}},
     8,
     "Tavin, green marble 1, on the track, 29 holes from home, 3 holes behind your nearest marble"},
    {"a computer's turn: read for the person",
     {0, 0, 1, 0},
     1,
     {{8, 30}, {4, 31}},
     4,
     "Ozzo, blue marble 1, on the track, 26 holes from home, 1 hole ahead of your nearest marble"},
    {"two persons: read for the one whose turn it is",
     {1, 0, 1, 0},
     2,
     {{0, 30}, {8, 50}, {4, 52}},
     4,
     "Ozzo, blue marble 1, on the track, 5 holes from home, 2 holes ahead of your nearest marble"},
    {"the reader's own marble says nothing more",
     {1, 0, 0, 0},
     0,
     {{0, 30}, {1, 40}},
     1,
     "Player, red marble 2, on the track, 31 holes from home"},
    {"none of the reader's marbles on the track",
     {1, 0, 0, 0},
     0,
     {{0, kCenterHole}, {4, 40}},
     4,
     "Ozzo, blue marble 1, on the track, 17 holes from home"},
    {"no person plays",
     {0, 0, 0, 0},
     0,
     {{0, 30}, {4, 40}},
     4,
     "Ozzo, blue marble 1, on the track, 17 holes from home"},
};
TEST_F(KeyboardPickTest, OpponentsAreReadFromTheReadersNearestMarble) {
    for (const RelativeRow& row : kRelativeRows) {
        SCOPED_TRACE(row.what);
        Remake({.humans = row.humans});
        // Set by hand without beginning a game, so no turn runs and the position stays as
        // arranged.
        state().currentSeat = row.currentSeat;
        for (const auto& [m, hole] : row.marbles) {
            Place(m, hole);
        }
        EXPECT_EQ(DescribeMarble(state(), row.read), row.words);
    }
}

struct OfferWordsRow {
    const char* what;
    int die;
    std::vector<std::pair<int, int>> marbles;  // marble, hole
    int offered;
    const char* words;
};
// Seat 0 is to move. From 68 a 4 goes over 69 and 70 to the first home hole and on to the second.
// From 19 a 3 ends on 22, with 71 - 22 = 49 holes left, or in the center hole, and both are told;
// with its own marble 1 on 22, only the center hole remains. Captured marbles are numbered within
// their seat: marble 6 is the third of seat 1's marbles 4 to 7.
const OfferWordsRow kOfferWordsRows[] = {
    {"along the track", 4, {{0, 30}}, 0, "moves to the track, 37 holes from home"},
    {"onto an opponent",
     4,
     {{0, 30}, {5, 34}},
     0,
     "moves to the track, 37 holes from home, captures Ozzo's blue marble 2"},
    {"out of the start area onto an opponent",
     6,
     {{9, 16}},
     0,
     "moves to the track, 55 holes from home, captures Tavin's green marble 2"},
    {"into the home row", 4, {{0, 68}}, 0, "moves home, to hole 2 of 4"},
    {"past the gate, or into the center hole",
     3,
     {{0, 19}},
     0,
     "moves to the track, 49 holes from home, or to the center hole"},
    {"an own marble past the gate: into the center hole, onto an opponent",
     3,
     {{0, 19}, {1, 22}, {6, kCenterHole}},
     0,
     "moves to the center hole, captures Ozzo's blue marble 3"},
};
TEST_F(KeyboardPickTest, TheOfferedMoveInWords) {
    for (const OfferWordsRow& row : kOfferWordsRows) {
        SCOPED_TRACE(row.what);
        Remake();
        game->OnNewGame();
        for (const auto& [m, hole] : row.marbles) {
            Place(m, hole);
        }
        PersonRolls(row.die);
        ASSERT_EQ(state().awaitingPick, 1);
        while (state().pickHighlight != row.offered) {
            // OnPickNext returns false when no pick is awaited; the assertion then ends the test
            // instead of letting it loop for ever.
            ASSERT_TRUE(game->OnPickNext(+1));
        }
        EXPECT_EQ(DescribeOffer(state(), row.offered, state().pickTargetHole), row.words);
    }
}

struct MoveWordsRow {
    const char* what;
    int die;
    int marble;
    int fromHole;
    std::vector<std::pair<int, int>> marbles;  // marble, hole, the mover on its new hole
    const char* words;
};
// The mover already stands on its new hole while a captured marble has not yet gone back, which is
// why marbles 6 and 1 share hole 35. From 30 a 5 gives 35, and seat 1 then has 57 - 35 = 22 holes
// left.
const MoveWordsRow kMoveWordsRows[] = {
    {"out of the start area",
     6,
     4,
     4,
     {{4, 58}},
     "Ozzo moves blue marble 1 out of the start area to the track, 55 holes from home"},
    {"onto an opponent",
     5,
     6,
     30,
     {{6, 35}, {1, 35}},
     "Ozzo moves blue marble 3 5 holes to the track, 22 holes from home, captures Player's red "
     "marble 2"},
    {"one hole, from the gate",
     1,
     4,
     63,
     {{4, kCenterHole}},
     "Ozzo moves blue marble 1 1 hole to the center hole"},
    {"into the home row",
     3,
     15,
     27,
     {{15, 86}},
     "Nubbs moves yellow marble 4 3 holes home, to hole "
     "2 of 4"},
};
TEST_F(KeyboardPickTest, TheComputersMovesInWords) {
    for (const MoveWordsRow& row : kMoveWordsRows) {
        SCOPED_TRACE(row.what);
        Remake();
        for (const auto& [m, hole] : row.marbles) {
            Place(m, hole);
        }
        // No die is rolled here, so the value that goes with the move is set directly.
        state().dieValue = row.die;
        EXPECT_EQ(DescribeMove(state(), row.marble, row.fromHole, HoleOf(row.marble)), row.words);
    }
}

}  // namespace
}  // namespace tarko::testing
