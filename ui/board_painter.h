// Painting the window's own content into its frame image: the board, the five Labels, the
// marbles and the welcome display, and the immediate redraws used by animations. Rects and the
// QRects returned are in window pixels; the frame holds device pixels (window pixels times the
// pictures' ratio), so everything stands where it does at a ratio of 1, only finer.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include "rules/board.h"
#include "ui/labels.h"
#include "ui/marks.h"
#include "ui/pictures.h"
#include "ui/scene.h"

namespace tarko {

/// The QRect of a board Rect (right and bottom exclusive).
QRect ToQRect(const Rect& rect);

/// Draws marble cell `cell` (0..5) with its top left at `at` (device pixels); pixels outside the
/// disc keep exactly their values. The painter must draw on a raster image (RGB32 or ARGB32
/// premultiplied).
void DrawMarble(QPainter& painter, QPoint at, int cell, const Pictures& pictures);
void DrawMarble(QImage& target, QPoint at, int cell, const Pictures& pictures);

/// Draws a seat label: the plate (93 x 26 times the density) at the plate Rect's top left, then
/// the text, black, centred horizontally and top-aligned in the text Rect and clipped to it. With
/// a `mark` (ui/marks.h) the mark stands at the plate's left and the text is centred in the rest.
void DrawLabel(QPainter& painter, const Label& label, const Pictures& pictures, int mark = kNoMark);

/// A plate's text as it is drawn: the whole text at the largest size that fits, never below 8
/// pixels per em at scale 1 (times the density in device pixels); a text that does not fit even
/// then is cut with "…".
struct PlateText {
    QString text;
    int pixelSize;  // device pixels per em
};
PlateText ShownPlateText(const Label& label, const Pictures& pictures, int mark = kNoMark);

/// Draws the status line: the plate widened to 351 x 26 times the scale from four pieces, then
/// the text as DrawLabel does.
void DrawStatusLine(QPainter& painter, const Label& label, const Pictures& pictures);

/// Paints the whole window into `frame` (made 640 x 480 times the density, RGB32, when it is not):
/// board, seat labels 0..3, status line, the marbles in play in table order, the keyboard pick's
/// ring and mark, and the welcome display when the scene asks for it. Restarting the welcome timer
/// is the caller's business.
void PaintWindow(QImage& frame, const Scene& scene, const Pictures& pictures);

/// Shows marble m at its current hole and the board where it was last drawn (`previous`):
/// composes board, seat labels and marbles in play (no welcome display, no status line) inside
/// the union of the two Rects only, writes that into `frame` and returns the union.
QRect RedrawMarbleArea(QImage& frame, const Scene& scene, int m, const Rect& previous,
                       const Pictures& pictures);

/// Draws the status line's Label into `frame` and returns the rectangle it changed. The
/// immediate operations below change nothing and return an empty QRect on a null frame.
QRect ShowStatusText(QImage& frame, const Label& statusLine, const Pictures& pictures);

/// Draws a seat's Label (with `mark` as DrawLabel does) into `frame` and returns the rectangle it
/// changed.
QRect ShowSeatLabel(QImage& frame, const Label& label, const Pictures& pictures, int mark);

/// Draws marble `colour` at the hole's top left into `frame`, with `mark` on it unless it is
/// kNoMark; returns the hole's QRect.
QRect DrawMarbleAt(QImage& frame, const Rect& hole, int colour, const Pictures& pictures,
                   int mark = kNoMark);

/// Copies the hole's square from the board surface into `frame`, so the hole shows empty (labels
/// under it are not redrawn); returns the hole's QRect.
QRect RestoreHole(QImage& frame, const Rect& hole, const Pictures& pictures);

}  // namespace tarko
