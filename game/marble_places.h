// The marbles in words, as a screen reader reads the board: whose marble, its colour and where it
// stands.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace tarko {

/// The name of marble colour 0 to 5 (red, blue, green, yellow, purple, black).
std::string_view ColourName(int colour);

/// Steps a marble of `seat` on track hole n (or the center hole) still has to go to enter its home
/// row, counting every hole of its path whoever sits there; 0 on the home row.
int HolesFromHome(int seat, int n);

/// Marble m in words: "<name>, <colour> marble <1..4>, " then "waiting in the start area", "on
/// the track, <n> holes from home" (one hole: "1 hole"), "in the center hole" or "home".
std::string DescribeMarble(const GameState& state, int m);

}  // namespace tarko
