// Copying a rectangle of a surface onto a painter, enlarged by a whole factor without smoothing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace tarko {

/// Draws `source` of `surface` with its top left at `at`, each pixel as a scale x scale square.
void DrawEnlarged(QPainter& painter, QPoint at, const QImage& surface, const QRect& source,
                  int scale);

}  // namespace tarko
