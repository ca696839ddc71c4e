// Small pictures made by the tests, laid out like the game's own: a board with a pattern that
// tells every pixel apart, a marble strip with one flat colour per cell and a round disc, and a
// button strip whose every region has its own colour.
#pragma once

#include <QColor>
#include <QImage>

#include "ui/pictures.h"

namespace tarko::test {

/// Whether pixel (x, y) of a 25 x 25 marble cell lies on the disc.
bool OnDisc(int x, int y);

/// The flat colour of marble cell 0..5 in the test strip.
QRgb MarbleColour(int cell);

/// The colour of button-strip pixel (x, y): a function of the region and the column.
QRgb ButtonStripColour(int x, int y);

/// The colour of board pixel (x, y) at scale 1.
QRgb BoardColour(int x, int y);

PictureSources TestSources();

/// Pictures built from TestSources() at `scale`.
Pictures TestPictures(int scale);

}  // namespace tarko::test
