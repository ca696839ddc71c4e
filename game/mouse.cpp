// The mouse: a person picks the marble to move with one press; any other press drags the window.
// A pick, clicked or chosen by key, ends in TakePick.
#include "game/game.h"
#include "game/placement.h"
#include "rules/moves.h"
#include "rules/queries.h"

namespace tarko {

void Game::OnLButtonDown(Point point) {
    const int seat = state_.currentSeat;
    const Board& board = state_.board;
    keyboardPicking_ = false;
    if (state_.awaitingPick == 1 && CanSeatMove(board, seat, state_.dieValue)) {
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            const int b = seat * kMarblesPerSeat + k;
            if (board.marbles[b].hole.Contains(point.x, point.y)) {
                Give(PickInput{b});
                return;
            }
        }
    }
    // The window follows the pointer (the platform grabs the mouse from press to release).
    dragging_ = 1;
    dragOrigin_ = point;
}

void Game::TakePick(int b) {
    // Apply has made sure that b can move.
    Board& board = state_.board;
    const Rect destination = FindDestination(board, b, state_.dieValue);
    state_.awaitingPick = 0;
    SetPickHighlight(kNoMarble);
    // Of the waiting marbles, the one nearest the cross leaves, whichever was clicked.
    if (IsInStartArea(board, b)) {
        b = FirstWaitingMarble(board, b);
    }
    MoveMarble(b, destination);
    FinishMove(b / kMarblesPerSeat);
}

void Game::OnMouseMove(Point point) {
    if (dragging_ == 0 || window_ == nullptr) {
        return;
    }
    const Rect window = window_->WindowRect();
    const Point pointer{window.left + point.x, window.top + point.y};
    const std::int32_t dx = point.x - dragOrigin_.x;
    const std::int32_t dy = point.y - dragOrigin_.y;
    // The window stays on the screen under the pointer, and so under the pointer itself; one
    // larger than the screen sticks to its left or top edge.
    const Rect moved =
        KeptWithin({window.left + dx, window.top + dy, window.right + dx, window.bottom + dy},
                   window_->ScreenAt(pointer));
    window_->MoveWindow(moved.left, moved.top);
}

}  // namespace tarko
