// The five text plates on the board (four seat labels and the status line), the rectangles of the
// six buttons, and where the window stands on the screen, all at a scale of 1 or 2.
#pragma once

#include <array>
#include <string>

#include "rules/board.h"
#include "ui/window_layout.h"

namespace tarko {

/// One text plate: the plate's left and top place it, the text is centred in textRect.
struct Label {
    Rect plateRect;
    Rect textRect;
    std::string text;
};

using Labels = std::array<Label, kLabelCount>;

/// Sets the Rects of the five Labels for `scale`; the texts stay as they are.
void LayOutLabels(Labels& labels, int scale);

/// The five Labels for `scale`, with the players' names and the status line's text.
Labels MakeLabels(int scale, const std::array<std::string, kSeatCount>& names,
                  const std::string& statusText);

/// The button's rectangle in window pixels at `scale`; the all-zero Rect for an unknown id.
Rect ButtonRect(int id, int scale);

/// The window's rectangle on a screen of the given size: 640 x 480 times the scale, centred with
/// integer halves (left = width / 2 - 320 x scale, top = height / 2 - 240 x scale).
Rect CentredWindowRect(int screenWidth, int screenHeight, int scale);

}  // namespace tarko
