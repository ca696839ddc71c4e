// Carrying out a move: the glide out of or back into a start area, the hop per pip with its
// sounds, the last hop perhaps into the center hole, and the capture that may follow.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/game.h"
#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {

namespace {

constexpr int kGlidePixelsPerFrame = 8;
// A glide spreads a sideways remainder larger than this over its frames by one pixel each.
constexpr int kGlideRoundingRemainder = 15;

bool IsStartHole(const BoardLayout& layout, const Rect& rect) {
    for (int n = 0; n < kStartHoleCount; ++n) {
        if (layout.holes[n] == rect) {
            return true;
        }
    }
    return false;
}

/// The first marble other than m whose hole is `rect`, or kNoMarble.
int OtherMarbleOn(const MarbleTable& marbles, int m, const Rect& rect) {
    for (int v = 0; v < kMarbleCount; ++v) {
        if (v != m && marbles[v].hole == rect) {
            return v;
        }
    }
    return kNoMarble;
}

/// The per-frame step along one axis, with the rounding of the shorter axis.
int FrameStep(int distance, int otherDistance, int frames) {
    int step = distance / frames;
    if (std::abs(otherDistance) > std::abs(distance) &&
        std::abs(distance) % frames > kGlideRoundingRemainder) {
        step += distance > 0 ? 1 : -1;
    }
    return step;
}

/// Stops the program at the move that broke the marble table (a marble off the layout, two of one
/// seat on one hole). Compiled in unless TARKO_BOARD_CHECKS is off, as it is in the release build.
void CheckBoard([[maybe_unused]] const Board& board) {
#if TARKO_BOARD_CHECKS
    if (!IsBoardConsistent(board)) {
        std::fputs("tarko: the marble table is inconsistent after a move\n", stderr);
        std::abort();
    }
#endif
}

}  // namespace

void Game::MoveMarble(int m, const Rect& destination) {
    ++unsettled_;  // a question during the move must not see a half-moved board saved
    CarryMarble(m, destination, false);
    --unsettled_;
    CheckBoard(state_.board);
}

void Game::CarryMarble(int m, const Rect& destination, bool captured) {
    Board& board = state_.board;
    const int fromHole = HoleNumberOf(board.layout, board.marbles[m].hole);
    if (IsInStartArea(board, m) || IsStartHole(board.layout, destination)) {
        Glide(m, destination);
    } else if (!StepAlong(m)) {
        return;
    }
    const int toHole = HoleNumberOf(board.layout, board.marbles[m].hole);
    if (captured) {
        Tell(&GameEvents::Captured, m, toHole);
    } else {
        Tell(&GameEvents::Moved, m / kMarblesPerSeat, m, fromHole, toHole);
    }

    // A move never ends on its own seat's marble, so whoever is found here is an opponent.
    const int victim = OtherMarbleOn(board.marbles, m, board.marbles[m].hole);
    if (victim != kNoMarble) {
        CarryMarble(victim, board.layout.holes[FreeStartHole(board, victim)], true);
    }
}

void Game::Glide(int m, const Rect& destination) {
    Marble& marble = state_.board.marbles[m];
    Rect previous = marble.hole;
    const int dx = destination.left - previous.left;
    const int dy = destination.top - previous.top;
    const int frames = std::max(std::abs(dx), std::abs(dy)) / kGlidePixelsPerFrame;
    if (frames > 0) {
        const int sx = FrameStep(dx, dy, frames);
        const int sy = FrameStep(dy, dx, frames);
        for (int frame = 0; frame < frames; ++frame) {
            const std::uint32_t start = pacing_.TickCount();
            marble.hole.left += sx;
            marble.hole.right += sx;
            marble.hole.top += sy;
            marble.hole.bottom += sy;
            Show(&BoardView::RedrawMarbleArea, m, previous);
            previous = marble.hole;
            WaitFrom(start, Waits().glideFrameMs);
        }
    }
    if (state_.settings.soundOn == 1) {
        PlaySound(Sound::Step, false);
    }
    // The frames may end a few pixels off the hole: the marble settles on it.
    marble.hole = destination;
    Show(&BoardView::RedrawMarbleArea, m, previous);
}

bool Game::StepAlong(int m) {
    Board& board = state_.board;
    Marble& marble = board.marbles[m];
    for (int i = 0; i < state_.dieValue; ++i) {
        const std::uint32_t start = pacing_.TickCount();
        Rect next = NextHole(board, marble);
        if (i == state_.dieValue - 1) {
            next = OfferCenterHole(next, m);
        }
        if (next.IsEmpty()) {
            // The rules walk the same path, so this cannot happen; should it, the marble goes
            // back to its start area.
            marble.hole = board.layout.holes[FreeStartHole(board, m)];
            Show(&BoardView::RepaintAll);
            return false;
        }
        if (state_.settings.soundOn == 1) {
            const bool occupied = OtherMarbleOn(board.marbles, kNoMarble, next) != kNoMarble;
            PlaySound(occupied ? Sound::Knock : Sound::Step, false);
        }
        // A marble passed over shows again once the mover leaves its hole; else the hole shows
        // empty.
        const int passed = OtherMarbleOn(board.marbles, m, marble.hole);
        if (passed != kNoMarble) {
            Show(&BoardView::DrawMarble, board.marbles[passed].hole, board.marbles[passed].colour);
        }
        Show(&BoardView::DrawMarble, next, marble.colour);
        if (passed == kNoMarble) {
            Show(&BoardView::RestoreHole, marble.hole);
        }
        marble.hole = next;
        WaitFrom(start, Waits().stepMs);
    }
    return true;
}

Rect Game::OfferCenterHole(const Rect& proposed, int m) {
    const Board& board = state_.board;
    const int seat = m / kMarblesPerSeat;
    const SeatLandmarks& landmarks = LandmarksOf(seat);
    const Rect& center = board.layout.holes[kCenterHole];
    if (board.marbles[m].hole != board.layout.holes[landmarks.centerGate] ||
        SeatHasMarbleOn(board, seat, center)) {
        return proposed;
    }
    const Rect& pastGate = board.layout.holes[landmarks.pastGate];
    if (IsHuman(seat)) {
        if (SeatHasMarbleOn(board, seat, pastGate)) {
            return center;
        }
        const bool takesCenter = controllers_[static_cast<std::size_t>(seat)]->TakesCenterHole(m);
        Tell(&GameEvents::InputTaken, Input{CenterHoleInput{takesCenter}});
        return takesCenter ? center : proposed;
    }
    if (centerPlan_ >= 0) {
        return centerPlan_ == 1 ? center : proposed;
    }
    // The computer takes an opponent on the hole past the gate rather than the center hole.
    return ClassicTakesCenter(board, m) ? center : proposed;
}

}  // namespace tarko
