// The marble strip: six shaded glass marbles and the mask cell, 25 x 25 pixels each.
#pragma once

#include <QImage>

namespace assetgen {

inline constexpr int kCellSize = 25;
inline constexpr int kMarbleColours = 6;  // red, blue, green, yellow, purple, black
inline constexpr int kMaskCell = 6;

/// Whether pixel (x, y) of a cell drawn at `density` pixels per cell pixel (25 x 25 at 1, 50 x 50
/// at 2) belongs to the marble's disc (517 pixels at 1): its middle lies within the disc's circle.
bool InMarbleDisc(int x, int y, int density = 1);

/// The 175 x 25 strip times `density`: cells 0 to 5 are the marbles (pure black off the disc),
/// cell 6 the mask (black on the disc, white off it).
QImage MarbleStrip(int density = 1);

/// Draws marble `colour` from `strip` onto `target` at (x, y), leaving pixels off the disc as they
/// were.
void PlaceMarble(QImage& target, const QImage& strip, int x, int y, int colour);

}  // namespace assetgen
