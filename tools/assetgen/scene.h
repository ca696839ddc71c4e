// Puts the pictures together the way the game window shows them, for the contact sheet and the
// help pages.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "boards.h"

namespace assetgen {

/// A marble to show: its hole number and its colour (cell 0 to 5).
struct PlacedMarble {
    int hole;
    int colour;
};

/// What a window shows besides the board.
struct WindowScene {
    std::array<QString, 4> names;  // seat labels 0 to 3
    QString status;
    int dieValue = 0;  // 0: no die shown
    std::vector<PlacedMarble> marbles;
};

/// `board` with `marbles` drawn from `strip` on their holes of `layout`.
QImage BoardWithMarbles(const QImage& board, const QImage& strip, const tarko::BoardLayout& layout,
                        const std::vector<PlacedMarble>& marbles);

/// The whole 640 x 480 window: board, plates with names, status line, buttons, die and marbles.
/// `buttons` is the button strip in the board's colours.
QImage GameWindow(const QImage& board, const QImage& buttons, const QImage& strip,
                  const tarko::BoardLayout& layout, const WindowScene& scene);

/// A game under way, the same in every picture that shows one: seat 0 red, seat 1 blue, seat 2
/// green, seat 3 yellow, Player to move with a 6.
WindowScene GameUnderWay();

/// Every track, center and home hole filled in turn with the six colours, as at start-up.
std::vector<PlacedMarble> WelcomeMarbles();

}  // namespace assetgen
