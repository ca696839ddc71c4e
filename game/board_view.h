// The board as a person sees it: the window's board, labels, status line and Roll Die button,
// drawn at once when the game says so (an animation is a series of such drawings).
#pragma once

#include <string>

#include "rules/board.h"

namespace tarko {

class BoardView {
public:
    virtual ~BoardView() = default;

    /// Repaints the whole window now (board, labels, marbles, buttons).
    virtual void RepaintAll() = 0;
    /// Repaints the Roll Die button now, with or without the die as the game state says.
    virtual void RepaintRollDie() = 0;
    virtual void EnableRollDie(bool enabled) = 0;
    /// The board's style or size has changed in the settings: load its pictures and, for a new
    /// size, size and lay out the window again. The window is repainted afterwards.
    virtual void ChangeBoardLook() = 0;
    /// Draws the status line with `text` at once.
    virtual void ShowStatusText(const std::string& text) = 0;
    /// Shows marble m at its current hole and the board where it was drawn last (`previous`).
    virtual void RedrawMarbleArea(int m, const Rect& previous) = 0;
    /// Draws a marble picture of `colour` onto the window at the hole's top left.
    virtual void DrawMarble(const Rect& hole, int colour) = 0;
    /// Copies the hole's square from the board surface to the window: the hole shows empty.
    virtual void RestoreHole(const Rect& hole) = 0;
};

}  // namespace tarko
