// The marbles in words, for the screen reader's view of the board.
#include "game/marble_places.h"

#include <array>

#include "rules/moves.h"

namespace tarko {

namespace {

constexpr std::array<std::string_view, 6> kColourNames{"red",    "blue",   "green",
                                                       "yellow", "purple", "black"};

}  // namespace

std::string_view ColourName(int colour) {
    if (colour < 0 || colour >= static_cast<int>(kColourNames.size())) {
        return "grey";
    }
    return kColourNames[static_cast<std::size_t>(colour)];
}

int HolesFromHome(int seat, int n) {
    const SeatLandmarks& marks = LandmarksOf(seat);
    if (n >= kFirstHomeHole) {
        return 0;
    }
    int steps = 0;
    const auto nobody = [](int) { return false; };
    while (n != marks.firstHomeHole && n != kNoHole && steps <= kHoleCount) {
        n = StepFrom(marks, n, nobody);
        ++steps;
    }
    return steps;
}

std::string DescribeMarble(const GameState& state, int m) {
    const Marble& marble = state.board.marbles[static_cast<std::size_t>(m)];
    const int n = HoleNumberOf(state.board.layout, marble.hole);
    std::string text = state.settings.playerName[marble.seat];
    text += ", ";
    text += ColourName(marble.colour);
    text += " marble ";
    text += std::to_string(m % kMarblesPerSeat + 1);
    text += ", ";
    if (n < kStartHoleCount) {
        text += "waiting in the start area";
    } else if (n == kCenterHole) {
        text += "in the center hole";
    } else if (n >= kFirstHomeHole) {
        // Where in the home row, so that a move inside it is heard as a change of place.
        const int place = n - LandmarksOf(marble.seat).firstHomeHole + 1;
        text += "home, hole " + std::to_string(place) + " of " + std::to_string(kMarblesPerSeat);
    } else {
        const int steps = HolesFromHome(marble.seat, n);
        text += "on the track, " + std::to_string(steps) + (steps == 1 ? " hole" : " holes") +
                " from home";
    }
    return text;
}

}  // namespace tarko
