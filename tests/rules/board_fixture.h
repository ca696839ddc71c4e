// A board in a few words: which marble stands on which hole number.
#pragma once

#include <utility>
#include <vector>

#include "rules/board.h"

namespace tarko::testing {

/// Four players at `scale`, every marble on its start hole, colours 0 to 3.
inline Board StartBoard(int scale = 1, int playerCount = 4) {
    Board board;
    SetUpBoard(board, scale, playerCount, {0, 1, 2, 3});
    return board;
}

/// The start board with each (marble, hole number) pair moved into place.
inline Board BoardWith(const std::vector<std::pair<int, int>>& placements) {
    Board board = StartBoard();
    for (const auto& [marble, hole] : placements)
        board.marbles[marble].hole = board.layout.holes[hole];
    return board;
}

inline int HoleOf(const Board& board, int marble) {
    return HoleNumberOf(board.layout, board.marbles[marble].hole);
}

/// The hole number of a Rect, or -1 for the empty Rect.
inline int HoleNumber(const Board& board, const Rect& rect) {
    return rect.IsEmpty() ? -1 : HoleNumberOf(board.layout, rect);
}

}  // namespace tarko::testing
