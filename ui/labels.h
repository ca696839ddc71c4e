// The five text plates on the board (four seat labels and the status line), the rectangles of the
// six buttons, and where the window stands on the screen, all at a scale of 1 or 2.
#pragma once

#include <array>
#include <string>

#include "rules/board.h"

namespace tarko {

struct GameState;

/// One text plate: the plate's left and top place it, the text is centred in textRect.
struct Label {
    Rect plateRect;
    Rect textRect;
    std::string text;
};

inline constexpr int kLabelCount = 5;
inline constexpr int kStatusLine = 4;  // the index of the status line; 0..3 are the seat labels
using Labels = std::array<Label, kLabelCount>;

/// Sets the Rects of the five Labels for `scale`; the texts stay as they are.
void LayOutLabels(Labels& labels, int scale);

/// The five Labels for the state's scale, with the players' names and the status line's text.
Labels MakeLabels(const GameState& state);

// Button ids double as the commands the buttons send.
inline constexpr int kNewGameId = 1004;
inline constexpr int kOptionsId = 1005;
inline constexpr int kHelpId = 1006;
inline constexpr int kExitId = 1007;
inline constexpr int kRollDieId = 1008;
inline constexpr int kMinimiseId = 1010;
/// The buttons in the order they are created.
inline constexpr std::array<int, 6> kButtonIds{kNewGameId, kOptionsId, kHelpId,
                                               kExitId,    kRollDieId, kMinimiseId};

/// The button's rectangle in window pixels at `scale`; the all-zero Rect for an unknown id.
Rect ButtonRect(int id, int scale);

/// The window's rectangle on a screen of the given size: 640 x 480 times the scale, centred with
/// integer halves (left = width / 2 - 320 x scale, top = height / 2 - 240 x scale).
Rect CentredWindowRect(int screenWidth, int screenHeight, int scale);

}  // namespace tarko
