// The marbles in words, as a screen reader reads the board: whose marble, its colour and where it
// stands, where the offered move would take it, and the computers' moves.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace tarko {

/// The pieces the descriptions are made of in a language other than English, each a whole phrase
/// with %1, %2, %3 for its parts and %n for its number.
enum class Piece {
    Separator,     // ", " between the pieces of one description
    MarbleOf,      // "%1, %2 marble %3": name, colour, 1..4
    MarbleOwned,   // "%1's %2 marble %3"
    Waiting,       // "waiting in the start area"
    InCenter,      // "in the center hole"
    HomeAt,        // "home, hole %1 of %2"
    OnTrack,       // "on the track, %n holes from home"
    Ahead,         // "%n holes ahead of your nearest marble"
    Behind,        // "%n holes behind your nearest marble"
    ToCenter,      // "to the center hole"
    ToHome,        // "home, to hole %1 of %2"
    ToTrack,       // "to the track, %n holes from home"
    Moves,         // "moves %1": the destination
    OrToCenter,    // "or to the center hole"
    Captures,      // "captures %1": the owned marble
    MovesBy,       // "%1 moves %2 marble %3 %n holes %4": name, colour, 1..4, destination
    MovesOut,      // "%1 moves %2 marble %3 out of the start area %4"
    Marked,        // "%1 %2": the marble 1..4 and its mark, in place of the number with marks on
    WithRing,      // "with a ring": the first seat's mark, then the others' in turn
    WithSquare,    // "with a square"
    WithTriangle,  // "with a triangle"
    WithCross,     // "with a cross"
};

/// The descriptions' words in the player's language; without one they are the game's English.
class PlaceWords {
public:
    virtual ~PlaceWords() = default;
    /// `piece` with `parts` joined in as plain text and `count` as its number.
    virtual std::string Say(Piece piece, std::initializer_list<std::string> parts,
                            int count = 0) const = 0;
    /// The name of marble colour 0 to 5.
    virtual std::string Colour(int colour) const = 0;
};

/// The name of marble colour 0 to 5 (red, blue, green, yellow, purple, black).
std::string_view ColourName(int colour);

/// The name of seat 0 to 3's mark (a ring, a square, a triangle, a cross), as it follows "with".
std::string_view MarkName(int seat);

/// Steps a marble of `seat` on track hole n (or the center hole) still has to go to enter its home
/// row, counting every hole of its path whoever sits there; 0 on the home row.
int HolesFromHome(int seat, int n);

/// Marble m in words: "<name>, <colour> marble <1..4>, " (with marks on: "<name>, <colour>
/// marble <1..4> with a <mark>, ") then "waiting in the start area", "on
/// the track, <n> holes from home" (one hole: "1 hole"), "in the center hole" or "home". An
/// opponent's marble on the track then says where it stands from the nearest track marble of the
/// seat it is read for (the seat whose turn it is when a person plays it, else the first person's
/// seat): ", <n> holes ahead of your nearest marble" or ", <n> holes behind your nearest marble".
std::string DescribeMarble(const GameState& state, int m, const PlaceWords* words = nullptr);

/// The offered move of marble m to hole `toHole` in words: "moves to the track, <n> holes from
/// home", "moves to the center hole" or "moves home, to hole <k> of 4", then ", or to the center
/// hole" when its last step may go there, and ", captures <name>'s <colour> marble <k>" when an
/// opponent's marble stands where it ends. `toHole` is the pick's target: past the gate when the
/// last step may enter the center hole, which it must when an own marble stands past the gate.
std::string DescribeOffer(const GameState& state, int m, int toHole,
                          const PlaceWords* words = nullptr);

/// A move just made by marble m from hole `fromHole` to hole `toHole`, told while a marble it
/// lands on still stands there: "<name> moves <colour> marble <k> <d> holes" (or "out of the
/// start area"), " to the track, <n> holes from home" (or "to the center hole", "home, to hole
/// <k> of 4"), then ", captures <name>'s <colour> marble <k>" when it lands on one.
std::string DescribeMove(const GameState& state, int m, int fromHole, int toHole,
                         const PlaceWords* words = nullptr);

}  // namespace tarko
