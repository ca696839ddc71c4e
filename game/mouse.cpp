// The mouse: a person picks the marble to move with one press; any other press drags the window.
// A pick, clicked or chosen by key, ends in TakePick.
#include "game/game.h"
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
                TakePick(b);
                return;
            }
        }
    }
    dragging_ = 1;
    dragOrigin_ = point;
    host_.CaptureMouse();
}

void Game::TakePick(int b) {
    Board& board = state_.board;
    const Rect destination = FindDestination(board, b, state_.dieValue);
    if (destination.IsEmpty()) {
        host_.ShowMessage(std::string(kCannotMoveMarble), MessageIcon::Warning);
        return;  // the pick goes on
    }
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
    if (dragging_ == 0) {
        return;
    }
    const Rect window = host_.WindowRect();
    const ScreenSize screen = host_.PrimaryScreenSize();
    const std::int32_t width = window.right - window.left;
    const std::int32_t height = window.bottom - window.top;
    std::int32_t left = window.left + (point.x - dragOrigin_.x);
    std::int32_t top = window.top + (point.y - dragOrigin_.y);
    // The window stays on the primary screen; one larger than the screen sticks to its left or
    // top edge.
    if (left > screen.width - width) {
        left = screen.width - width;
    }
    if (left < 0) {
        left = 0;
    }
    if (top > screen.height - height) {
        top = screen.height - height;
    }
    if (top < 0) {
        top = 0;
    }
    host_.MoveWindow(left, top);
}

void Game::OnLButtonUp() {
    host_.ReleaseMouse();
    dragging_ = 0;
}

}  // namespace tarko
