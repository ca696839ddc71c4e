// Any marble table, any seat and die value: the rules never crash, never leave the layout and keep
// the guarantees the game relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace {

using namespace tarko;

// Aborting ends the process, which the fuzzer reports as a crash together with the input that
// caused it.
void Require(bool condition) {
    if (!condition)
        std::abort();
}

// An empty Rect stands for no hole. Any other must survive the trip from Rect to hole number and
// back unchanged.
bool IsLayoutHoleOrEmpty(const Board& board, const Rect& rect) {
    return rect.IsEmpty() || board.layout.holes[HoleNumberOf(board.layout, rect)] == rect;
}

}  // namespace

// Byte 0 picks the board set-up, byte 1 the seat and the die, and the next kMarbleCount bytes one
// hole per marble. Nothing stops marbles from sharing a hole, so positions no real game reaches
// are tried too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kMarbleCount + 2)
        return 0;
    Board board;
    SetUpBoard(board, data[0] % 2 + 1, 4, {0, 1, 2, 3});
    for (int m = 0; m < kMarbleCount; ++m) {
        board.marbles[m].hole = board.layout.holes[data[2 + m] % kHoleCount];
    }
    const int seat = data[1] % kSeatCount;
    // The quotient left after taking the seat chooses the die. With four seats, a byte of 23 gives
    // seat 3 and a die of 6.
    const int die = (data[1] / kSeatCount) % 6 + 1;
    const int first = kMarblesPerSeat * seat;

    bool any = false;
    for (int m = first; m < first + kMarblesPerSeat; ++m) {
        const Rect d = FindDestination(board, m, die);
        Require(IsLayoutHoleOrEmpty(board, d));
        Require(IsLayoutHoleOrEmpty(board, NextHole(board, board.marbles[m])));
        if (!d.IsEmpty()) {
            any = true;
            const bool centerMove = !CenterEntryTarget(board, m, die).IsEmpty();
            // A centre entry must land exactly on the seat's pastGate hole; every other move must
            // avoid the seat's own marbles.
            Require(centerMove ? d == board.layout.holes[LandmarksOf(seat).pastGate]
                               : !SeatHasMarbleOn(board, seat, d));
        }
        const int waiting = FirstWaitingMarble(board, m);
        Require(waiting == kNoMarble || (waiting >= first && waiting < first + kMarblesPerSeat));
        Require(waiting == kNoMarble || IsInStartArea(board, waiting));
        const int free = FreeStartHole(board, m);
        Require(free >= first && free < first + kMarblesPerSeat);
        // Marble m stands on this hole, so a lower seat sharing it may be reported, but not a
        // higher one.
        Require(SeatAtHole(board, board.marbles[m].hole) <= seat);
    }
    Require(CanSeatMove(board, seat, die) == any);
    const int chosen = ChooseComputerMarble(board, seat, die);
    Require(chosen >= first && chosen < first + kMarblesPerSeat);
    // The computer must name one of its own marbles even when none can move, and a movable one
    // whenever there is one.
    Require(!any || !FindDestination(board, chosen, die).IsEmpty());
    for (const int score : RateComputerMoves(board, seat, die))
        Require(score >= 0 && score <= 7);
    (void)HasSeatWon(board, seat);
    return 0;
}
