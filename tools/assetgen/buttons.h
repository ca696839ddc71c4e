// The button strip: faces of the picture buttons, the minimise button and the label plate, as
// 16-colour indices shared by all styles; each style brings its own colour table.
#pragma once

#include "boards.h"
#include "files.h"

namespace assetgen {

inline constexpr int kStripWidth = 102;
inline constexpr int kStripHeight = 486;

/// The strip's pixels: the same indices for every board style, at `density` pixels per strip
/// pixel (102 x 486 at 1, 204 x 972 at 2).
IndexedPicture ButtonStrip(int density = 1);

/// The 16 colours of `style`'s strip: warm tan, grey-beige with brown edges, or blue-grey.
Palette16 ButtonPalette(BoardStyle style);

/// The strip in `style`'s colours, as a true-colour picture.
QImage ColouredStrip(const IndexedPicture& strip, BoardStyle style);

}  // namespace assetgen
