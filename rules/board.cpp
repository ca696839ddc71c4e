// The board's geometry and the marble table's set-up.
#include "rules/board.h"

#include <cassert>

namespace tarko {
namespace {

struct GridCell {
    int column;
    int row;
};

// Column and row of every hole on the 15 x 15 grid, by hole number.
constexpr std::array<GridCell, kHoleCount> kGrid = [] {
    std::array<GridCell, kHoleCount> g{};
    int n = 0;
    // Holes take their numbers from the order of the put calls, so reordering the loops renumbers
    // the board and breaks kLandmarks and the hole constants.
    auto put = [&](int c, int r) { g[n++] = {c, r}; };
    // Start areas, each a corner diagonal numbered from the cross outwards.
    for (int k = 0; k < 4; ++k)
        put(11 + k, 11 + k);
    for (int k = 0; k < 4; ++k)
        put(3 - k, 11 + k);
    for (int k = 0; k < 4; ++k)
        put(3 - k, 3 - k);
    for (int k = 0; k < 4; ++k)
        put(11 + k, 3 - k);
    // The track, counter-clockwise from seat 0's entry hole.
    for (int r = 14; r >= 9; --r)
        put(9, r);
    // Starts at 10 because the corner (9, 9) is already hole 21; a cell placed twice would get two
    // numbers.
    for (int c = 10; c <= 14; ++c)
        put(c, 9);
    for (int r = 8; r >= 5; --r)
        put(14, r);
    for (int c = 13; c >= 9; --c)
        put(c, 5);
    for (int r = 4; r >= 0; --r)
        put(9, r);
    for (int c = 8; c >= 5; --c)
        put(c, 0);
    for (int r = 1; r <= 5; ++r)
        put(5, r);
    for (int c = 4; c >= 0; --c)
        put(c, 5);
    for (int r = 6; r <= 9; ++r)
        put(0, r);
    for (int c = 1; c <= 5; ++c)
        put(c, 9);
    for (int r = 10; r <= 14; ++r)
        put(5, r);
    // Closes the ring at hole 71, (8, 14), right beside hole 16 at (9, 14).
    for (int c = 6; c <= 8; ++c)
        put(c, 14);
    put(7, 7);  // the center hole
    // Home rows, from the arm's outer end towards the center.
    for (int r = 13; r >= 10; --r)
        put(7, r);
    for (int c = 1; c <= 4; ++c)
        put(c, 7);
    for (int r = 1; r <= 4; ++r)
        put(7, r);
    for (int c = 13; c >= 10; --c)
        put(c, 7);
    return g;
}();

// Rows follow SeatLandmarks' field order and kGrid's numbers. Seat 0 enters at 16, (9, 14), and
// turns off at 70, (7, 14), into home hole 73, (7, 13).
constexpr std::array<SeatLandmarks, kSeatCount> kLandmarks{{
    {0, 16, 70, 73, 76, 21, 22, 63},
    {4, 58, 56, 77, 80, 63, 64, 49},
    {8, 44, 42, 81, 84, 49, 50, 35},
    {12, 30, 28, 85, 88, 35, 36, 21},
}};

// Pixels at scale 1. A pitch of 28 leaves 3 between holes 25 wide, and the nonzero left origin
// keeps a real hole from reading as empty.
constexpr int kGridOriginX = 191;
constexpr int kGridOriginY = 31;
constexpr int kGridPitch = 28;
constexpr int kGridSize = 15;

// The hole number on each grid cell, or -1 where the cross has no hole.
constexpr std::array<std::int8_t, kGridSize* kGridSize> kHoleAtCell = [] {
    std::array<std::int8_t, kGridSize * kGridSize> cells{};
    cells.fill(-1);
    for (int n = 0; n < kHoleCount; ++n) {
        cells[kGrid[n].row * kGridSize + kGrid[n].column] = static_cast<std::int8_t>(n);
    }
    return cells;
}();

}  // namespace

// The seat must be 0 to 3; kNoSeat has no row here.
const SeatLandmarks& LandmarksOf(int seat) {
    return kLandmarks[seat];
}

BoardLayout MakeLayout(int scale) {
    BoardLayout layout;
    layout.scale = scale;
    for (int n = 0; n < kHoleCount; ++n) {
        Rect& r = layout.holes[n];
        // Hole 16 at (9, 14) and scale 2: left is (191 + 252) x 2 = 886, right is 886 + 50 = 936.
        r.left = (kGridOriginX + kGridPitch * kGrid[n].column) * scale;
        r.top = (kGridOriginY + kGridPitch * kGrid[n].row) * scale;
        r.right = r.left + kHoleSize * scale;
        r.bottom = r.top + kHoleSize * scale;
    }
    return layout;
}

bool SeatPlays(int seat, int playerCount) {
    switch (seat) {
        case 1:
            return playerCount >= 3;
        case 3:
            return playerCount == 4;
        default:
            return true;
    }
}

int NextSeat(int seat, int playerCount) {
    int next = (seat + 1) % kSeatCount;
    // Ends because seats 0 and 2 play at any count; with two players, seat 0 skips 1 and gets 2.
    while (!SeatPlays(next, playerCount)) {
        next = (next + 1) % kSeatCount;
    }
    return next;
}

void SetUpBoard(Board& board, int scale, int playerCount,
                const std::array<int, kSeatCount>& colours) {
    // Must come first: the marbles below copy their Rects from this layout, so a later change of
    // scale has to replace those copies too.
    board.layout = MakeLayout(scale);
    for (int s = 0; s < kSeatCount; ++s) {
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            Marble& marble = board.marbles[kMarblesPerSeat * s + k];
            marble.seat = s;
            marble.colour = colours[s];
            marble.hole = board.layout.holes[kMarblesPerSeat * s + k];
            // Seats out of play keep their marbles on the start holes, so the consistency check
            // holds for the whole table.
            marble.inPlay = SeatPlays(s, playerCount) ? 1 : 0;
        }
    }
    assert(IsBoardConsistent(board));
}

int HoleNumberOf(const BoardLayout& layout, const Rect& rect) {
    // Holes never overlap, so the grid cell under the Rect's corner names the only candidate.
    if (layout.scale > 0) {
        const int x = rect.left / layout.scale - kGridOriginX;
        const int y = rect.top / layout.scale - kGridOriginY;
        // Keeps the cell index within 0 to 224; a Rect left of or above the grid goes to the scan
        // instead.
        if (x >= 0 && y >= 0 && x / kGridPitch < kGridSize && y / kGridPitch < kGridSize) {
            const int n = kHoleAtCell[(y / kGridPitch) * kGridSize + x / kGridPitch];
            // The division drops remainders, so a Rect between holes can land on a hole's cell;
            // only full equality counts.
            if (n >= 0 && layout.holes[n] == rect)
                return n;
        }
    }
    for (int n = 0; n < kHoleCount; ++n) {
        if (layout.holes[n] == rect)
            return n;
    }
    // Also the number of a real hole, so a caller that must tell a miss compares the Rect again,
    // as IsBoardConsistent does.
    return 0;
}

bool IsBoardConsistent(const Board& board) {
    for (int m = 0; m < kMarbleCount; ++m) {
        const Marble& marble = board.marbles[m];
        if (marble.seat != m / kMarblesPerSeat)
            return false;
        const Rect& hole = marble.hole;
        if (hole.IsEmpty() || board.layout.holes[HoleNumberOf(board.layout, hole)] != hole) {
            return false;
        }
        // Compares each pair once; marbles of different seats on one hole pass.
        for (int other = m + 1; other < kMarbleCount; ++other) {
            if (board.marbles[other].seat == marble.seat && board.marbles[other].hole == hole) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tarko
