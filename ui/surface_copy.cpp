/*
 * Draws part of an image directly, or through an enlarged temporary crop.
 */
#include "ui/surface_copy.h"

#include "ui/pictures.h"

namespace tarko {

void DrawEnlarged(QPainter& painter, QPoint at, const QImage& surface, const QRect& source,
                  int scale) {
    // Zero and negative scales also draw unenlarged.
    if (scale <= 1) {
        painter.drawImage(at, surface, source);
        return;
    }
    painter.drawImage(at, Enlarge(surface.copy(source), scale));
}

}  // namespace tarko
