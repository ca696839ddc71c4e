// The picture buttons and the die on the Roll Die button.
#include "ui/buttons.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <array>
#include <utility>

#include "ui/labels.h"

namespace tarko {
namespace {

// A StripBox already holds width and height, so nothing is subtracted here, unlike the conversion
// of a Rect with its exclusive right and bottom.
QRect ToQRect(const StripBox& box) {
    return QRect(box.left, box.top, box.width, box.height);
}

constexpr qreal kFocusRingInset = 4.0;
constexpr qreal kFocusRingCorner = 5.0;
const QColor kShadowColour(128, 0, 0);
const QColor kFaceColour(255, 0, 0);
const QColor kPipColour(255, 255, 255);

// Outline and fill share one colour, so each shape is its filled area: a one-pixel outline
// inside the box adds nothing beyond it at either scale.
void FillShape(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    painter.fillPath(path, colour);
}

}  // namespace

QRect ButtonFaceSource(int id, bool pressed) {
    const ButtonPlace* place = ButtonPlaceOf(id);
    if (place == nullptr) {
        return {};
    }
    return ToQRect(pressed ? place->pressed : place->raised);
}

// Measured on the raised face whichever state is shown; an unknown id gives a default QSize, which
// counts as empty.
QSize ButtonSize(int id, int scale) {
    const ButtonPlace* place = ButtonPlaceOf(id);
    return place == nullptr ? QSize() : QSize(place->raised.width, place->raised.height) * scale;
}

void DrawButton(QPainter& painter, int id, bool pressed, bool dieShown, int dieValue,
                const Pictures& pictures) {
    const QRect source = ButtonFaceSource(id, pressed);
    if (source.isEmpty()) {
        return;
    }
    painter.drawImage(QPoint(0, 0), pictures.buttonSurface(), pictures.StripToDevice(source));
    // The die goes on top of the face, so it must come after it. It takes the density rather than
    // the window scale because the face is cut in device pixels too.
    if (id == kRollDieId && !pressed && dieShown) {
        DrawDie(painter, dieValue, pictures.density());
    }
}

void DrawFocusRing(QPainter& painter, QSize size, int scale) {
    const qreal inset = kFocusRingInset * scale;
    const QRectF ring = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Black goes first and the narrower white over its middle. At scale 1 the black line covers
    // 2.5 to 5.5 pixels from the edge and the white 3.25 to 4.75, which leaves 0.75 of black on
    // both sides.
    for (const auto& [colour, width] : {std::pair{Qt::black, 3.0}, std::pair{Qt::white, 1.5}}) {
        painter.setPen(QPen(colour, width * scale));
        painter.drawRoundedRect(ring, kFocusRingCorner * scale, kFocusRingCorner * scale);
    }
    painter.restore();
}

void DrawDie(QPainter& painter, int value, double scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The constant is the full width of the corner's ellipse, while addRoundedRect takes radii,
    // hence the half.
    const double corner = kDieCornerEllipse * scale / 2.0;
    const auto roundBox = [&](const Rect& box, const QColor& colour) {
        QPainterPath path;
        path.addRoundedRect(QRectF(box.left * scale, box.top * scale,
                                   (box.right - box.left) * scale, (box.bottom - box.top) * scale),
                            corner, corner);
        FillShape(painter, path, colour);
    };
    // The shadow must come before the face, which covers all but its right and bottom rim.
    roundBox(kDieShadow, kShadowColour);
    roundBox(kDieFace, kFaceColour);

    const auto pip = [&](Pip which) {
        // The top left of the pip's box; it hides the outer `corner`, the rounding radius.
        const Point corner = kPipCorners[which];
        QPainterPath path;
        path.addEllipse(
            QRectF(corner.x * scale, corner.y * scale, kPipSize * scale, kPipSize * scale));
        FillShape(painter, path, kPipColour);
    };
    // The pips add up from pairs and the centre: 5 takes both diagonals and the centre (2 + 2 +
    // 1), 3 one diagonal and the centre. A value outside 1..6 meets none of the conditions and
    // leaves the face blank.
    if (value >= 4 && value <= 6) {
        pip(UpperLeft);
        pip(LowerRight);
    }
    if (value >= 2 && value <= 6) {
        pip(UpperRight);
        pip(LowerLeft);
    }
    if (value == 1 || value == 3 || value == 5) {
        pip(Centre);
    }
    if (value == 6) {
        pip(MiddleLeft);
        pip(MiddleRight);
    }
    painter.restore();
}

}  // namespace tarko
