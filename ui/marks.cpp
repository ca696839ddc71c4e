// The seats' marks, drawn as paths at the density of the surface they go on.
#include "ui/marks.h"

#include <QPainterPath>
#include <QPen>

namespace tarko {
namespace {

constexpr double kCellEdge = 25.0;  // a marble cell's edge in board pixels

// The shape of `mark` in a box of -1..1 on both axes.
QPainterPath MarkShape(int mark) {
    QPainterPath path;
    switch (mark) {
        case 0:  // a ring: the glass shows through its middle
            path.addEllipse(QPointF(0, 0), 0.88, 0.88);
            path.addEllipse(QPointF(0, 0), 0.4, 0.4);
            break;
        case 1:
            path.addRect(QRectF(-0.72, -0.72, 1.44, 1.44));
            break;
        case 2:
            path.moveTo(0, -0.95);
            path.lineTo(0.95, 0.8);
            path.lineTo(-0.95, 0.8);
            path.closeSubpath();
            break;
        case 3: {
            constexpr double arm = 0.32;  // half the width of a bar
            path.setFillRule(Qt::WindingFill);
            path.addRect(QRectF(-1.0, -arm, 2.0, 2 * arm));
            path.addRect(QRectF(-arm, -1.0, 2 * arm, 2.0));
            path = path.simplified();
            break;
        }
        default:
            break;
    }
    return path;
}

}  // namespace

void DrawMark(QPainter& painter, const QRectF& box, int mark) {
    if (mark < 0 || mark >= kMarkCount || box.isEmpty()) {
        return;
    }
    const double half = box.width() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(half, half);
    // A black edge a tenth of the box wide (a board pixel on a marble) keeps the white shape
    // clear on every glass colour, the yellow as much as the black.
    QPen edge(Qt::black, 0.2);
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::white);
    painter.drawPath(MarkShape(mark));
    painter.restore();
}

void DrawMarbleMark(QPainter& painter, QPointF at, double edge, int mark) {
    const double inset = edge * kMarbleMarkInset / kCellEdge;
    DrawMark(painter, QRectF(at.x() + inset, at.y() + inset, edge - 2 * inset, edge - 2 * inset),
             mark);
}

}  // namespace tarko
