// The lockstep's checks: who may send what and when, the machines that stay away, and the game a
// machine keeps when the host has gone.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "net/table.h"
#include "rules/board.h"

namespace tarko::net {
namespace {

/// Seat 0 the host's person, seat 1 machine 1's, seat 2 machine 2's, seat 3 the computer.
Table FourSeats() {
    Seats seats;
    seats.seats[0] = SeatInfo{0, false, "Ann", 1};
    seats.seats[1] = SeatInfo{1, false, "Bo", 1};
    seats.seats[2] = SeatInfo{2, false, "Cy", 1};
    // No machine owns this seat, so a request for it is refused even when it comes from a machine
    // with a seat of its own.
    seats.seats[3] = SeatInfo{kNoMachine, false, "Nubbs", 2};
    return Table(seats);
}

// Fills in just what the checks below vary; the other fields keep their defaults. The flags are
// stored as 1 or 0.
GameState StateOf(int currentSeat, bool rollEnabled, bool awaitingPick) {
    GameState state;
    state.gameInProgress = 1;
    state.currentSeat = currentSeat;
    state.rollDieEnabled = rollEnabled ? 1 : 0;
    state.awaitingPick = awaitingPick ? 1 : 0;
    return state;
}

TEST(TableTest, ChecksSenderSeatTurnAndWhatTheGameWaitsFor) {
    const Table table = FourSeats();
    const GameState rolling = StateOf(1, true, false);
    const GameState picking = StateOf(1, false, true);
    const Options options;
    struct Row {
        const char* what;
        MachineId sender;
        int seat;
        Input input;
        // Held by reference, so the states must outlive the rows; both are declared before the
        // table.
        const GameState& state;
        bool centerOpen;
        std::optional<NetRefusal> expected;
    };
    // Most refused rows differ from an accepted one in a single respect. Marble 5 is accepted for
    // seat 1 and marble 9 is not, although sender, seat and state are the same. New game and
    // options carry kNoSeat, so they are judged by the sender instead of by a seat.
    const Row rows[] = {
        {"roll in turn", 1, 1, RollInput{}, rolling, false, std::nullopt},
        {"pick in turn", 1, 1, PickInput{5}, picking, false, std::nullopt},
        {"center answer", 1, 1, CenterHoleInput{true}, picking, true, std::nullopt},
        {"another's seat", 2, 1, RollInput{}, rolling, false, NetRefusal::NotYourSeat},
        {"the computer's seat", 1, 3, RollInput{}, rolling, false, NetRefusal::NotYourSeat},
        {"no seat", 1, kNoSeat, RollInput{}, rolling, false, NetRefusal::NotYourSeat},
        {"out of turn", 2, 2, RollInput{}, rolling, false, NetRefusal::NotYourTurn},
        {"another seat's marble", 1, 1, PickInput{9}, picking, false, NetRefusal::NotYourSeat},
        {"roll while a pick is due", 1, 1, RollInput{}, picking, false, NetRefusal::NotNow},
        {"pick before the roll", 1, 1, PickInput{5}, rolling, false, NetRefusal::NotNow},
        {"answer nobody asked", 1, 1, CenterHoleInput{true}, picking, false, NetRefusal::NotNow},
        {"new game by a guest", 1, kNoSeat, NewGameInput{options}, rolling, false,
         NetRefusal::HostOnly},
        {"options by a guest", 2, kNoSeat, OptionsInput{options, {}}, rolling, false,
         NetRefusal::HostOnly},
        {"new game by the host", 0, kNoSeat, NewGameInput{options}, rolling, false, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(table.Check(row.sender, row.seat, row.input, row.state, row.centerOpen),
                  row.expected)
            << row.what;
    }
    // The same roll was accepted above; with the game no longer in progress, it is nobody's turn.
    GameState over = rolling;
    over.gameInProgress = 0;
    EXPECT_EQ(table.Check(1, 1, RollInput{}, over, false), NetRefusal::NotYourTurn);
    EXPECT_EQ(table.PlayingMachines(), (std::vector<MachineId>{0, 1, 2}));
}

TEST(TableTest, DeparturesCountDownTheGraceAndExpireOnce) {
    Departures departures;
    departures.Gone(2, "Cy", 1000);
    EXPECT_EQ(departures.WaitingText(1000), "Waiting for Cy... 60 s");
    // Seconds are rounded up: 18500 ms into the grace 41500 ms remain, shown as 42.
    EXPECT_EQ(departures.WaitingText(1000 + 18500), "Waiting for Cy... 42 s");
    EXPECT_TRUE(departures.Expired(1000 + kGraceMs - 1).empty());
    // The grace ends at exactly kGraceMs, not one millisecond later. Asking again gives nothing,
    // so a caller that polls acts on a departure once.
    EXPECT_EQ(departures.Expired(1000 + kGraceMs), std::vector<MachineId>{2});
    EXPECT_TRUE(departures.Expired(1000 + kGraceMs + 5000).empty());
    EXPECT_EQ(departures.WaitingText(1000 + kGraceMs), std::nullopt);
    // Expiry does not bring the machine back: it counts as away until Back, which reports true
    // just for the call that ends the absence.
    EXPECT_TRUE(departures.IsAway(2));
    EXPECT_TRUE(departures.Back(2));
    EXPECT_FALSE(departures.Back(2));
    // The clock's wrap-around does not cut the grace short.
    departures.Gone(1, "Bo", 0xFFFFF000u);
    // From 0xFFFFF000 to 0x1000 is 0x2000 in unsigned 32-bit arithmetic, so 8192 ms have passed,
    // well inside the grace.
    EXPECT_TRUE(departures.Expired(0x1000u).empty());
}

TEST(TableTest, AGraceOfItsOwnCountsDownTheSame) {
    struct Case {
        std::uint32_t graceMs;
        std::uint32_t after;
        const char* text;  // nothing once the grace has run out
        bool expired;
    };
    // Rounding up keeps "0 s" from being shown: with 1999 of 2000 ms gone, the last millisecond
    // still reads 1 s, and at 2000 the text disappears.
    const Case cases[] = {
        {2000, 0, "Waiting for Cy... 2 s", false},
        {2000, 1, "Waiting for Cy... 2 s", false},
        {2000, 1001, "Waiting for Cy... 1 s", false},
        {2000, 1999, "Waiting for Cy... 1 s", false},
        {2000, 2000, nullptr, true},
        {3600000, 3599999, "Waiting for Cy... 1 s", false},
        {3600000, 3600000, nullptr, true},
    };
    for (const Case& c : cases) {
        Departures departures(c.graceMs);
        departures.Gone(2, "Cy", 500);
        // Asked before Expired, so the text must vanish by the time alone and not because the
        // expiry was already collected.
        const std::optional<std::string> text = departures.WaitingText(500 + c.after);
        EXPECT_EQ(text, c.text == nullptr ? std::nullopt : std::optional<std::string>(c.text))
            << c.graceMs << " " << c.after;
        EXPECT_EQ(departures.Expired(500 + c.after).size(), c.expired ? 1u : 0u)
            << c.graceMs << " " << c.after;
    }
}

TEST(TableTest, InputsAreTakenOnlyInTheHostsOrder) {
    InputOrder order;
    // A number that comes too early is refused without moving the count, so 0 is still the next
    // one taken. A repeat is refused too, and Reset names the next number expected.
    EXPECT_FALSE(order.Accept(1));
    EXPECT_TRUE(order.Accept(0));
    EXPECT_TRUE(order.Accept(1));
    EXPECT_FALSE(order.Accept(1));
    order.Reset(40);
    EXPECT_TRUE(order.Accept(40));
}

/// A game in progress as a saved game, seat 1 (machine 1's) having rolled and picking.
SavedGame PickingGame() {
    SavedGame game;
    game.playerCount = 4;
    game.currentSeat = 1;
    game.firstSeat = 0;
    game.dieValue = 6;
    game.dieShown = 1;
    game.awaitingPick = 1;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        game.seats[seat].name = "Seat" + std::to_string(seat);
        game.seats[seat].colour = seat;
        // Matches FourSeats: people at seats 0 to 2, the computer at seat 3.
        game.seats[seat].isHuman = seat < 3 ? 1 : 0;
        for (int m = 0; m < kMarblesPerSeat; ++m) {
            game.seats[seat].holes[m] = LandmarksOf(seat).firstStartHole + m;
        }
    }
    return game;
}

TEST(TableTest, WhenTheHostGoesEachMachineKeepsAGameItCanGoOnWith) {
    const SavedGame game = PickingGame();
    // Makes sure the starting game is playable, since otherwise the same check on the kept game
    // would prove little.
    ASSERT_TRUE(IsSavedGamePlayable(game));
    const SavedGame kept = KeptAfterHostLeft(game, FourSeats(), 2);
    EXPECT_TRUE(IsSavedGamePlayable(kept));
    EXPECT_EQ(kept.seats[2].isHuman, 1);
    // Seats of the other machines pass to the computer with their marbles where they were; seat 3
    // was the computer's already.
    for (const int seat : {0, 1, 3}) {
        EXPECT_EQ(kept.seats[seat].isHuman, 0) << seat;
        EXPECT_EQ(kept.seats[seat].skill, 1) << seat;
        EXPECT_EQ(kept.seats[seat].holes, game.seats[seat].holes) << seat;
    }
    // Seat 1 was picking and now belongs to the computer, so the pending pick is dropped.
    EXPECT_EQ(kept.awaitingPick, 0);
    // The machine whose seat is picking keeps the pick.
    EXPECT_EQ(KeptAfterHostLeft(game, FourSeats(), 1).awaitingPick, 1);
}

TEST(TableTest, TheStateDigestSeesEveryChangeButTheBoardSize) {
    const SavedGame game = PickingGame();
    SavedGame moved = game;
    moved.seats[0].holes[0] = LandmarksOf(0).entryHole;
    SavedGame otherDie = game;
    otherDie.dieValue = 5;
    SavedGame large = game;
    large.scale = 2;
    // The second game is built afresh, so equal digests must come from equal contents and not from
    // a shared object.
    EXPECT_TRUE(SameDigest(StateDigest(game), StateDigest(PickingGame())));
    EXPECT_TRUE(SameDigest(StateDigest(game), StateDigest(large)));
    EXPECT_FALSE(SameDigest(StateDigest(game), StateDigest(moved)));
    EXPECT_FALSE(SameDigest(StateDigest(game), StateDigest(otherDie)));
}

}  // namespace
}  // namespace tarko::net
