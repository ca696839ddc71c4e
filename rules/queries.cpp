// Board queries: pure questions about the marble table.
#include "rules/queries.h"

namespace tarko {

// Answers questions about where marbles stand by comparing their hole rectangles with those of the
// layout, without changing the board. The marble table holds one block of kMarblesPerSeat entries
// per seat, so dividing an index by that size gives the seat, and some loops walk just one block.
bool IsInStartArea(const Board& board, int m) {
    for (int n = 0; n < kStartHoleCount; ++n) {
        if (board.marbles[m].hole == board.layout.holes[n])
            return true;
    }
    return false;
}

int FirstWaitingMarble(const Board& board, int m) {
    const int s = m / kMarblesPerSeat;
    const int first = LandmarksOf(s).firstStartHole;
    // A marble already on the lowest start hole is its own answer; otherwise the holes are
    // searched upwards from there.
    if (board.marbles[m].hole == board.layout.holes[first])
        return m;
    for (int n = first; n < first + kMarblesPerSeat; ++n) {
        for (int i = 0; i < kMarbleCount; ++i) {
            if (board.marbles[i].seat == s && board.marbles[i].hole == board.layout.holes[n]) {
                return i;
            }
        }
    }
    return kNoMarble;
}

int FreeStartHole(const Board& board, int m) {
    const int s = m / kMarblesPerSeat;
    const int first = LandmarksOf(s).firstStartHole;
    // A captured marble queues at the outer end of its start area, while marbles leave from the
    // inner end; the inner hole is free whenever the other three are taken.
    int answer = first;
    // The loop runs on after a free hole, so the highest free one wins: with offsets 1 and 3 taken
    // the answer is offset 2, and with 1 to 3 taken it stays at offset 0.
    for (int k = 1; k < kMarblesPerSeat; ++k) {
        bool taken = false;
        for (int i = kMarblesPerSeat * s; i < kMarblesPerSeat * (s + 1); ++i) {
            if (board.marbles[i].hole == board.layout.holes[first + k])
                taken = true;
        }
        if (!taken)
            answer = first + k;
    }
    return answer;
}

int SeatAtHole(const Board& board, const Rect& rect) {
    for (int m = 0; m < kMarbleCount; ++m) {
        if (board.marbles[m].hole == rect)
            return m / kMarblesPerSeat;
    }
    return kNoSeat;
}

bool HasSeatWon(const Board& board, int seat) {
    for (int m = kMarblesPerSeat * seat; m < kMarblesPerSeat * (seat + 1); ++m) {
        bool home = false;
        // The home holes of all seats are accepted here, which relies on the move rules leading a
        // seat into its own row only.
        for (int n = kFirstHomeHole; n < kHoleCount; ++n) {
            if (board.marbles[m].hole == board.layout.holes[n])
                home = true;
        }
        if (!home)
            return false;
    }
    return true;
}

bool HasOpponentOn(const Board& board, int seat, const Rect& rect) {
    for (const Marble& marble : board.marbles) {
        if (marble.seat != seat && marble.hole == rect) {
            return true;
        }
    }
    return false;
}

}  // namespace tarko
