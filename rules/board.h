// The cross-shaped board: the 89 holes at a scale, the per-seat landmarks and the marble table.
#pragma once

#include <array>
#include <cstdint>

namespace tarko {

/// A pixel rectangle on the board; the all-zero Rect means "no hole" and is told by a zero left.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool IsEmpty() const { return left == 0; }
    bool Contains(std::int32_t x, std::int32_t y) const {
        return left <= x && x < right && top <= y && y < bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int kHoleCount = 89;
inline constexpr int kMarbleCount = 16;
inline constexpr int kSeatCount = 4;
inline constexpr int kMarblesPerSeat = 4;
inline constexpr int kNoSeat = 4;           // "nobody" among seats
inline constexpr int kNoMarble = 16;        // "nobody" among marbles
inline constexpr int kStartHoleCount = 16;  // holes 0 to 15 are the four start areas
inline constexpr int kFirstTrackHole = 16;
inline constexpr int kLastTrackHole = 71;
inline constexpr int kCenterHole = 72;
inline constexpr int kFirstHomeHole = 73;  // holes 73 to 88 are the four home rows
inline constexpr int kHoleSize = 25;       // edge of a hole's square at scale 1
inline constexpr int kBoardWidth = 640;
inline constexpr int kBoardHeight = 480;

/// The hole numbers that matter to one seat's marbles.
struct SeatLandmarks {
    int firstStartHole;  // start holes are firstStartHole .. firstStartHole + 3, inner to outer
    int entryHole;       // where a marble leaving the start area lands
    int homeEntrance;    // the track hole from which the next step enters the home row
    int firstHomeHole;   // home row, outer end
    int lastHomeHole;    // home row, next to the center hole
    int centerGate;      // the inner corner from which a step may lead into the center hole
    int pastGate;        // the track hole after the gate
    int centerExit;      // where a marble leaving the center hole lands
};

/// The landmarks of seat 0 to 3.
const SeatLandmarks& LandmarksOf(int seat);

/// The 89 hole rectangles at one scale (1 or 2).
struct BoardLayout {
    int scale = 1;
    std::array<Rect, kHoleCount> holes{};
};

/// One marble; `hole` is the Rect of the hole it sits on (or passes, while it glides).
struct Marble {
    std::int32_t seat = 0;
    std::int32_t colour = 0;
    Rect hole{};
    std::int32_t inPlay = 0;
};

using MarbleTable = std::array<Marble, kMarbleCount>;

/// The layout and the marble table, everything the rules read.
struct Board {
    BoardLayout layout;
    MarbleTable marbles{};
};

/// The layout at `scale`: column c and row r of the 15 x 15 grid give
/// ((191 + 28 c) x scale, (31 + 28 r) x scale) with an edge of 25 x scale.
BoardLayout MakeLayout(int scale);

/// Builds the layout for `scale` and puts every marble 4 s + k on start hole 4 s + k with seat s's
/// colour; the seats in play follow `playerCount` (2: seats 0 and 2; 3: seats 0 to 2; 4: all).
void SetUpBoard(Board& board, int scale, int playerCount,
                const std::array<int, kSeatCount>& colours);

/// Whether seat 0 to 3 takes part in a game of `playerCount` players.
bool SeatPlays(int seat, int playerCount);

/// The seat that plays after `seat` in a game of `playerCount` players: the next one in the order
/// 0, 1, 2, 3 that takes part.
int NextSeat(int seat, int playerCount);

/// The number of the first hole whose Rect equals `rect`, or 0 when none does.
int HoleNumberOf(const BoardLayout& layout, const Rect& rect);

/// Checks that every marble sits on a hole of the layout and no two marbles of one seat share one.
bool IsBoardConsistent(const Board& board);

}  // namespace tarko
