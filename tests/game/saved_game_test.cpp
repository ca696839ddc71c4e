// The saved game's text: what it keeps comes back as it was, and every file that describes a game
// that cannot go on is refused.
#include "game/saved_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/board.h"

namespace tarko {
namespace {

/// A game under way: seat 0 (a person) has a marble out, one in the center and one home; seat 2
/// has one out.
SavedGame Midgame() {
    SavedGame game;
    game.scale = 1;
    game.playerCount = 4;
    game.currentSeat = 0;
    game.firstSeat = 3;
    game.dieValue = 4;
    game.dieShown = 1;
    const std::array<const char*, kSeatCount> names{"Player", "Ozzo", "Tavin", "Nubbs"};
    // Each seat first gets its own four start holes, which follow one another: seat 1 gets 4, 5, 6
    // and 7. The lines after the loop then move the marbles that have left.
    for (int s = 0; s < kSeatCount; ++s) {
        SavedSeat& seat = game.seats[s];
        seat.name = names[s];
        seat.colour = s;
        seat.isHuman = s == 0 ? 1 : 0;
        const int first = LandmarksOf(s).firstStartHole;
        seat.holes = {first, first + 1, first + 2, first + 3};
    }
    // These are holes 3, 16, 72 and 73. The list goes by marble and is not packed, so the first
    // marble may sit on the last start hole while holes 0 to 2 are empty.
    game.seats[0].holes = {LandmarksOf(0).firstStartHole + 3, LandmarksOf(0).entryHole, kCenterHole,
                           LandmarksOf(0).firstHomeHole};
    game.seats[2].holes[1] = LandmarksOf(2).entryHole;
    return game;
}

TEST(SavedGameTest, WhatIsWrittenReadsBackAsItWas) {
    SavedGame odd = Midgame();
    odd.seats[0].name = "A \"q\" \\ \x01\n";
    odd.seats[1].name = "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80";
    odd.seats[2].skill = 2;
    odd.seats[3].colour = 5;
    odd.scale = 2;
    SavedGame pick = Midgame();
    pick.awaitingPick = 1;
    SavedGame extra = Midgame();
    // An extra roll goes with a 6: with the 4 of Midgame the file would be refused, as a row of
    // the refusal test shows.
    extra.extraRoll = 1;
    extra.dieValue = 6;
    SavedGame two = Midgame();
    two.playerCount = 2;
    // Two players sit at seats 0 and 2, so Midgame's first seat, 3, would not be playing. Seats 1
    // and 3 already have their marbles on their start holes, as seats that sit out must.
    two.firstSeat = 2;
    for (const SavedGame& game : {Midgame(), odd, pick, extra, two}) {
        const std::string text = SaveGameJson(game);
        // Loading gives an optional, and an empty one equals no game, so a refusal fails here too.
        EXPECT_EQ(LoadGameJson(text), game) << text;
    }
}

// A round trip alone would still pass if the writer and the reader changed together. The literal
// texts catch that: a different key, order, spacing or escape shows here.
TEST(SavedGameTest, WritesTheTextItHasAlwaysWritten) {
    SavedGame pick = Midgame();
    pick.awaitingPick = 1;
    SavedGame odd = Midgame();
    odd.scale = 2;
    odd.seats[0].name = "A \"q\" \\ \x01\x1f\x7f/";
    odd.seats[1].name = "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80";
    odd.seats[2].skill = 2;
    odd.seats[3].colour = 5;
    SavedGame two = Midgame();
    two.playerCount = 2;
    two.currentSeat = 2;
    two.firstSeat = 2;
    two.extraRoll = 1;
    two.dieValue = 6;
    SavedGame control = Midgame();
    control.seats[0].name = "a\b\f\n\r\tb";
    const std::vector<std::pair<SavedGame, std::string>> rows{
        {pick, R"({
  "format": 1,
  "boardSize": 1,
  "players": 4,
  "currentSeat": 0,
  "firstSeat": 3,
  "extraRoll": false,
  "die": 4,
  "dieShown": true,
  "awaitingPick": true,
  "seats": [
    {"name": "Player", "colour": 0, "human": true, "skill": 1, "marbles": [3, 16, 72, 73]},
    {"name": "Ozzo", "colour": 1, "human": false, "skill": 1, "marbles": [4, 5, 6, 7]},
    {"name": "Tavin", "colour": 2, "human": false, "skill": 1, "marbles": [8, 44, 10, 11]},
    {"name": "Nubbs", "colour": 3, "human": false, "skill": 1, "marbles": [12, 13, 14, 15]}
  ]
}
)"},
        {odd, R"({
  "format": 1,
  "boardSize": 2,
  "players": 4,
  "currentSeat": 0,
  "firstSeat": 3,
  "extraRoll": false,
  "die": 4,
  "dieShown": true,
  "awaitingPick": false,
  "seats": [
    {"name": "A \"q\" \\ \u0001\u001f)"
              "\x7f"
              R"(/", "colour": 0, "human": true, "skill": 1, "marbles": [3, 16, 72, 73]},
    {"name": ")"
              "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"
              R"(", "colour": 1, "human": false, "skill": 1, "marbles": [4, 5, 6, 7]},
    {"name": "Tavin", "colour": 2, "human": false, "skill": 2, "marbles": [8, 44, 10, 11]},
    {"name": "Nubbs", "colour": 5, "human": false, "skill": 1, "marbles": [12, 13, 14, 15]}
  ]
}
)"},
        {two, R"({
  "format": 1,
  "boardSize": 1,
  "players": 2,
  "currentSeat": 2,
  "firstSeat": 2,
  "extraRoll": true,
  "die": 6,
  "dieShown": true,
  "awaitingPick": false,
  "seats": [
    {"name": "Player", "colour": 0, "human": true, "skill": 1, "marbles": [3, 16, 72, 73]},
    {"name": "Ozzo", "colour": 1, "human": false, "skill": 1, "marbles": [4, 5, 6, 7]},
    {"name": "Tavin", "colour": 2, "human": false, "skill": 1, "marbles": [8, 44, 10, 11]},
    {"name": "Nubbs", "colour": 3, "human": false, "skill": 1, "marbles": [12, 13, 14, 15]}
  ]
}
)"},
        {control, R"({
  "format": 1,
  "boardSize": 1,
  "players": 4,
  "currentSeat": 0,
  "firstSeat": 3,
  "extraRoll": false,
  "die": 4,
  "dieShown": true,
  "awaitingPick": false,
  "seats": [
    {"name": "a\u0008\u000c\u000a\u000d\u0009b", "colour": 0, "human": true, "skill": 1, "marbles": [3, 16, 72, 73]},
    {"name": "Ozzo", "colour": 1, "human": false, "skill": 1, "marbles": [4, 5, 6, 7]},
    {"name": "Tavin", "colour": 2, "human": false, "skill": 1, "marbles": [8, 44, 10, 11]},
    {"name": "Nubbs", "colour": 3, "human": false, "skill": 1, "marbles": [12, 13, 14, 15]}
  ]
}
)"},
    };
    for (const auto& [game, text] : rows) {
        EXPECT_EQ(SaveGameJson(game), text);
        EXPECT_EQ(LoadGameJson(text), game) << text;
    }
}

TEST(SavedGameTest, ReadsTheEscapesAndSpacingOfAnyWriter) {
    std::string text = SaveGameJson(Midgame());
    const std::string from = "\"name\": \"Ozzo\"";
    text.replace(text.find(from), from.size(),
                 "\"name\"\t:\r\n\"O\\u007a\\/\\u00e9\\ud83d\\ude00\\tThirteen chars\"");
    const std::optional<SavedGame> game = LoadGameJson(text);
    ASSERT_TRUE(game.has_value());
    // Cut to twelve characters as the options cut a name.
    EXPECT_EQ(game->seats[1].name, "Oz/\xc3\xa9\xf0\x9f\x98\x80\tThirte");
}

// One way to spoil a good game. A change to the game leaves the text well-formed, so the loader
// has to refuse what it means; a change to the text reaches what a SavedGame cannot express, such
// as a missing member or a fraction.
struct Damage {
    const char* what;
    std::function<void(SavedGame&)> change;        // made to the game before it is written
    std::function<void(std::string&)> textChange;  // made to the text after
};

void Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // A failed ASSERT leaves this helper, not the test, but marks the test failed. It also keeps
    // npos from reaching replace, which would throw.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Each row starts from Midgame, which the round trip shows to load, so a refusal comes from what
// the row did to it.
TEST(SavedGameTest, RefusesEveryFileThatCannotGoOn) {
    const auto none = [](SavedGame&) {};
    const auto asIs = [](std::string&) {};
    const int track = LandmarksOf(0).entryHole;
    const std::vector<Damage> damages{
        {"empty", none, [](std::string& t) { t.clear(); }},
        {"truncated", none, [](std::string& t) { t.resize(t.size() / 2); }},
        {"not JSON", none, [](std::string& t) { t = "format=1\n"; }},
        {"a list, not an object", none, [](std::string& t) { t = "[" + t + "]"; }},
        {"garbage after it", none, [](std::string& t) { t += "}"; }},
        {"unknown version", none,
         [](std::string& t) { Replace(t, "\"format\": 1", "\"format\": 2"); }},
        {"no version", none, [](std::string& t) { Replace(t, "\"format\": 1,", ""); }},
        {"a fraction", none, [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": 4.0"); }},
        {"a flag as a number", none,
         [](std::string& t) { Replace(t, "\"dieShown\": true", "\"dieShown\": 1"); }},
        {"three seats", none,
         [](std::string& t) { Replace(t, ",\n    {\"name\": \"Nubbs\"", "]}, {\"x\": ["); }},
        {"a hole past the board", [](SavedGame& g) { g.seats[0].holes[1] = kHoleCount; }, asIs},
        {"two of one seat on one hole",
         [](SavedGame& g) { g.seats[0].holes[2] = g.seats[0].holes[1]; }, asIs},
        {"two seats on one hole", [track](SavedGame& g) { g.seats[1].holes[0] = track; }, asIs},
        {"on another seat's start hole",
         [](SavedGame& g) { g.seats[0].holes[0] = LandmarksOf(1).firstStartHole; }, asIs},
        {"in another seat's home row",
         [](SavedGame& g) { g.seats[0].holes[3] = LandmarksOf(1).firstHomeHole; }, asIs},
        {"a seat that does not play has a marble out",
         [](SavedGame& g) {
             g.playerCount = 3;
             g.seats[3].holes[0] = LandmarksOf(3).entryHole;
         },
         asIs},
        {"a seat that does not play has its marbles swapped",
         [](SavedGame& g) {
             g.playerCount = 3;
             // The marbles now read 13, 12, 14, 15. The same four holes are filled, but a seat
             // that sits out must have each marble on its own start hole, in order.
             std::swap(g.seats[3].holes[0], g.seats[3].holes[1]);
         },
         asIs},
        {"the turn of a seat that does not play",
         [](SavedGame& g) {
             g.playerCount = 2;
             g.seats[1].holes = {4, 5, 6, 7};
             g.currentSeat = 1;
         },
         asIs},
        {"a finished game",
         [](SavedGame& g) {
             // Holes 73 to 76: the whole home row is filled, so seat 0 has won and no turn is left
             // to play.
             const int home = LandmarksOf(0).firstHomeHole;
             g.seats[0].holes = {home, home + 1, home + 2, home + 3};
         },
         asIs},
        {"a computer awaits a pick",
         [](SavedGame& g) {
             g.currentSeat = 1;
             g.awaitingPick = 1;
         },
         asIs},
        {"a pick awaited with no move",
         [](SavedGame& g) {
             g.awaitingPick = 1;
             g.currentSeat = 2;
             // Seat 2 is made human so that this row does not repeat the one before. With all its
             // marbles on start holes 8 to 11, a 3 moves none of them.
             g.seats[2].isHuman = 1;
             g.seats[2].holes = {8, 9, 10, 11};
             g.dieValue = 3;
         },
         asIs},
        {"a pick awaited with the die hidden",
         [](SavedGame& g) {
             // The same game with the die shown loads in the round trip, so it is the hidden die
             // that is refused.
             g.awaitingPick = 1;
             g.dieShown = 0;
         },
         asIs},
        {"another roll after a 4", [](SavedGame& g) { g.extraRoll = 1; }, asIs},
        {"a die of 7", [](SavedGame& g) { g.dieValue = 7; }, asIs},
        {"a colour of 6", [](SavedGame& g) { g.seats[2].colour = 6; }, asIs},
        {"a skill of 4", [](SavedGame& g) { g.seats[2].skill = 4; }, asIs},
        {"a board size of 3", [](SavedGame& g) { g.scale = 3; }, asIs},
        {"an empty name", none,
         [](std::string& t) { Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"\""); }},
        {"a lone surrogate", none,
         [](std::string& t) { Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"\\ud83d\""); }},
        {"too deep", none,
         [](std::string& t) {
             Replace(t, "\"die\": 4", "\"x\": [[[[[[[[[[1]]]]]]]]]], \"die\": 4");
         }},
        {"far too long", none, [](std::string& t) { t += std::string(64 * 1024, ' '); }},
        {"the game twice", none, [](std::string& t) { t += t; }},
        {"a comment", none, [](std::string& t) { t = "// a saved game\n" + t; }},
        {"a member twice", none,
         [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": 4, \"die\": 4"); }},
        {"a seat's member twice", none,
         [](std::string& t) {
             Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"Ozzo\", \"name\": \"Ozzo\"");
         }},
        {"an exponent", none, [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": 4e0"); }},
        {"a number past the doubles", none,
         [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": 1e999"); }},
        {"a die of 2^32 + 4", none,
         [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": 4294967300"); }},
        {"a die of 4 - 2^32", none,
         [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": -4294967292"); }},
        {"a hole of 2^64 - 2^32 + 4", none,
         [](std::string& t) {
             // The low 32 bits of this number are 4, the hole it replaces. A reader that narrowed
             // it to int before checking the range would take the file for a good one; the
             // oversized dies around it work the same way.
             Replace(t, "\"marbles\": [4,", "\"marbles\": [18446744069414584324,");
         }},
        {"a die past 64 bits", none,
         [](std::string& t) { Replace(t, "\"die\": 4", "\"die\": 18446744073709551620"); }},
        {"a stray continuation byte", none,
         [](std::string& t) { Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"Oz\x80zo\""); }},
        {"an overlong slash", none,
         [](std::string& t) { Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"Oz\xc0\xafzo\""); }},
        {"a surrogate in UTF-8", none,
         [](std::string& t) {
             // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 may not
             // carry. The z after \x80 is no hex digit, so it ends the escape.
             Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"Oz\xed\xa0\x80zo\"");
         }},
        {"a cut character", none,
         [](std::string& t) { Replace(t, "\"name\": \"Ozzo\"", "\"name\": \"Ozzo\xe2\x82\""); }},
    };
    for (const Damage& damage : damages) {
        SavedGame game = Midgame();
        damage.change(game);
        std::string text = SaveGameJson(game);
        damage.textChange(text);
        // EXPECT rather than ASSERT lets the remaining rows run, and the row's name tells which
        // damage got through.
        EXPECT_FALSE(LoadGameJson(text).has_value()) << damage.what;
    }
}

}  // namespace
}  // namespace tarko
