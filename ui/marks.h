// Each seat's mark: a small white shape edged in black, drawn on the seat's marbles and beside its
// name, so that the seats are told apart by outline as well as by colour.
#pragma once

#include <QPainter>
#include <QRectF>

namespace tarko {

/// The marks by seat: 0 a ring, 1 a square, 2 a triangle, 3 a cross.
inline constexpr int kMarkCount = 4;
inline constexpr int kNoMark = -1;

/// Board pixels from a marble cell's edge to its mark's box, on each side (a 25-pixel cell).
inline constexpr int kMarbleMarkInset = 5;
/// The mark's box beside a plate's text, in window pixels at scale 1, and the gap after it.
inline constexpr int kPlateMarkEdge = 14;
inline constexpr int kPlateMarkLeft = 6;
inline constexpr int kPlateMarkGap = 2;

/// Draws seat `mark`'s shape (0..3) filling `box` (device pixels), antialiased, so that it is as
/// sharp at any density as the box allows. Anything else draws nothing.
void DrawMark(QPainter& painter, const QRectF& box, int mark);

/// Draws the mark on a marble whose cell's top left is `at` (device pixels) with a cell edge of
/// `edge` device pixels.
void DrawMarbleMark(QPainter& painter, QPointF at, double edge, int mark);

}  // namespace tarko
