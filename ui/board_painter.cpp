// Painting the board, the Labels and the marbles into the window's frame image.
#include "ui/board_painter.h"

#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <array>
#include <cmath>
#include <utility>

namespace tarko {
namespace {

constexpr qreal kPickRingOutset = 1.5;  // the ring's centre line outside the hole's square
constexpr QRect kPlateSource(kPlateBox.left, kPlateBox.top, kPlateBox.width, kPlateBox.height);
// The status line widens the plate with copies that leave out its left edge; each copy covers
// the right edge of the one before it.
constexpr QRect kPlateTailSource(kPlateTailBox.left, kPlateTailBox.top, kPlateTailBox.width,
                                 kPlateTailBox.height);

// The union of two board Rects; a Rect without area adds nothing.
QRect UnionOf(const Rect& a, const Rect& b) {
    QRect area;
    for (const Rect& r : {a, b}) {
        if (r.right > r.left && r.bottom > r.top) {
            area = area.isNull() ? ToQRect(r) : area.united(ToQRect(r));
        }
    }
    return area;
}

constexpr int kPlateTextMargin = 3;  // window pixels kept clear of ink at each end of a plate

// Whether `text` in `font`, centred in `width` device pixels, keeps its ink `margin` clear of
// both ends.
bool FitsCentred(const QFont& font, const QString& text, int width, int margin) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text);
    const int left = (width - metrics.horizontalAdvance(text)) / 2 + ink.left();
    return left >= margin && left + ink.width() <= width - margin;
}

// The smallest label size: 8 pixels per em at scale 1, so that a long name stays readable.
constexpr int kSmallestLabelPixels = 8;

// A plate's text as drawn: the label font, or for a text too wide for `width` device pixels the
// largest smaller size that fits, down to the smallest label size; a text that still does not fit
// is cut with "…". A text that fits is drawn exactly as it always was.
struct FittedText {
    QFont font;
    QString text;
};

FittedText FitText(const QString& text, int width, const Pictures& pictures) {
    const int margin = pictures.ToDevice(kPlateTextMargin * pictures.scale());
    const int smallest = pictures.ToDevice(kSmallestLabelPixels * pictures.scale());
    QFont fitted = pictures.labelFont();
    for (int pixels = fitted.pixelSize();
         pixels > smallest && !FitsCentred(fitted, text, width, margin); --pixels) {
        fitted.setPixelSize(pixels - 1);
    }
    if (FitsCentred(fitted, text, width, margin)) {
        return {fitted, text};
    }
    const QFontMetrics metrics(fitted);
    QString cut = metrics.elidedText(text, Qt::ElideRight, width - 2 * margin);
    // The ink of the last letter may reach past its advance: cut one more until it fits.
    while (cut.size() > 1 && !FitsCentred(fitted, cut, width, margin)) {
        cut = metrics.elidedText(text, Qt::ElideRight, metrics.horizontalAdvance(cut) - 1);
    }
    return {fitted, cut};
}

// The part of a seat label's text Rect that its text takes: all of it, or with a mark the part
// to the right of the mark.
Label TextPartOf(const Label& label, int scale, int mark) {
    if (mark == kNoMark) {
        return label;
    }
    Label rest = label;
    rest.textRect.left =
        label.plateRect.left + (kPlateMarkLeft + kPlateMarkEdge + kPlateMarkGap) * scale;
    return rest;
}

void DrawLabelText(QPainter& painter, const Label& label, const Pictures& pictures) {
    if (label.text.empty()) {
        return;
    }
    QRect box = pictures.ToDevice(ToQRect(label.textRect));
    // A name is plain text: no mnemonics, no markup.
    const QFont& font = pictures.labelFont();
    const FittedText fitted = FitText(QString::fromStdString(label.text), box.width(), pictures);
    // A smaller font keeps the middle of its letters where the label font has it.
    box.translate(0, (QFontMetrics(font).ascent() - QFontMetrics(fitted.font).ascent()) / 2);
    painter.save();
    painter.setFont(fitted.font);
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setClipRect(pictures.ToDevice(ToQRect(label.textRect)), Qt::IntersectClip);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, fitted.text);
    painter.restore();
}

QPoint TopLeftOf(const Rect& rect) {
    return QPoint(rect.left, rect.top);
}

// The top left of a window Rect in device pixels.
QPoint DeviceTopLeft(const Rect& rect, const Pictures& pictures) {
    return QPoint(pictures.ToDevice(rect.left), pictures.ToDevice(rect.top));
}

// Board, seat labels and the marbles in play, limited to `area` of the frame (device pixels).
void ComposeScene(QPainter& painter, const Scene& scene, const Pictures& pictures,
                  const QRect& area) {
    const Labels& labels = scene.labels;
    painter.drawImage(area.topLeft(), pictures.boardSurface(), area);
    const QSize plateSize = pictures.StripToDevice(kPlateSource).size();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const QRect plate(DeviceTopLeft(labels[seat].plateRect, pictures), plateSize);
        if (plate.united(pictures.ToDevice(ToQRect(labels[seat].textRect))).intersects(area)) {
            DrawLabel(painter, labels[seat], pictures, scene.marks ? seat : kNoMark);
        }
    }
    for (const Marble& marble : scene.board.marbles) {
        if (marble.inPlay == 1 && pictures.ToDevice(ToQRect(marble.hole)).intersects(area)) {
            const QPoint at = DeviceTopLeft(marble.hole, pictures);
            DrawMarble(painter, at, marble.colour, pictures);
            if (scene.marks) {
                DrawMarbleMark(painter, at, pictures.MarbleEdge(), marble.seat);
            }
        }
    }
}

// The keyboard pick's offer: a ring round the marble and a dashed ring on its destination hole,
// white on black so that it shows on every board style. While the focus is elsewhere (on a
// button), the marble's ring is dashed too and grey: only one focus mark shows at a time.
void DrawPickHighlight(QPainter& painter, const Scene& scene, int scale) {
    if (scene.pickMarble < 0 || scene.pickMarble >= kMarbleCount) {
        return;
    }
    const BoardLayout& layout = scene.board.layout;
    const QRectF marble = QRectF(ToQRect(scene.board.marbles[scene.pickMarble].hole))
                              .adjusted(-kPickRingOutset * scale, -kPickRingOutset * scale,
                                        kPickRingOutset * scale, kPickRingOutset * scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const Qt::GlobalColor inner = scene.pickFocused ? Qt::white : Qt::gray;
    for (const auto& [colour, width] : {std::pair{Qt::black, 4.0}, std::pair{inner, 2.0}}) {
        QPen pen(colour, width * scale);
        if (!scene.pickFocused) {
            pen.setDashPattern({2.0, 2.0});
        }
        painter.setPen(pen);
        painter.drawEllipse(marble);
    }
    if (scene.pickTargetHole > 0 && scene.pickTargetHole < kHoleCount) {
        const QRectF target = QRectF(ToQRect(layout.holes[scene.pickTargetHole]))
                                  .adjusted(scale, scale, -scale, -scale);
        for (const auto& [colour, width] : {std::pair{Qt::black, 4.0}, std::pair{Qt::white, 2.0}}) {
            QPen pen(colour, width * scale);
            pen.setDashPattern({1.5, 1.5});
            painter.setPen(pen);
            painter.drawEllipse(target);
        }
    }
    painter.restore();
}

// The window in window pixels, and in the frame's device pixels.
QRect WindowArea(const Pictures& pictures) {
    return QRect(0, 0, kBoardWidth * pictures.scale(), kBoardHeight * pictures.scale());
}

QRect DeviceWindowArea(const Pictures& pictures) {
    return pictures.ToDevice(WindowArea(pictures));
}

}  // namespace

QRect ToQRect(const Rect& rect) {
    return QRect(QPoint(rect.left, rect.top),
                 QSize(rect.right - rect.left, rect.bottom - rect.top));
}

void DrawMarble(QPainter& painter, QPoint at, int cell, const Pictures& pictures) {
    if (cell < 0 || cell >= kMarbleColourCount) {
        return;
    }
    painter.save();
    // The mask clears the disc and keeps everything around it; the marble, black around its
    // disc, then fills the disc.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(at, pictures.boardSurface(), pictures.MarbleCell(kMaskCell));
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(at, pictures.boardSurface(), pictures.MarbleCell(cell));
    painter.restore();
}

void DrawMarble(QImage& target, QPoint at, int cell, const Pictures& pictures) {
    QPainter painter(&target);
    DrawMarble(painter, at, cell, pictures);
}

void DrawLabel(QPainter& painter, const Label& label, const Pictures& pictures, int mark) {
    painter.drawImage(DeviceTopLeft(label.plateRect, pictures), pictures.buttonSurface(),
                      pictures.StripToDevice(kPlateSource));
    if (mark == kNoMark) {
        DrawLabelText(painter, label, pictures);
        return;
    }
    const int scale = pictures.scale();
    const Rect& plate = label.plateRect;
    const int edge = kPlateMarkEdge * scale;
    const int left = plate.left + kPlateMarkLeft * scale;
    const int top = plate.top + (plate.bottom - plate.top - edge) / 2;
    DrawMark(painter, QRectF(pictures.ToDevice(QRect(left, top, edge, edge))), mark);
    DrawLabelText(painter, TextPartOf(label, scale, mark), pictures);
}

PlateText ShownPlateText(const Label& label, const Pictures& pictures, int mark) {
    const Label part = TextPartOf(label, pictures.scale(), mark);
    const FittedText fitted = FitText(QString::fromStdString(label.text),
                                      pictures.ToDevice(ToQRect(part.textRect)).width(), pictures);
    return {fitted.text, fitted.font.pixelSize()};
}

void DrawStatusLine(QPainter& painter, const Label& label, const Pictures& pictures) {
    const int scale = pictures.scale();
    painter.drawImage(DeviceTopLeft(label.plateRect, pictures), pictures.buttonSurface(),
                      pictures.StripToDevice(kPlateSource));
    const QRect tail = pictures.StripToDevice(kPlateTailSource);
    // At a fractional ratio the smoothly resized strip blends the plate's left edge into the
    // tail's first device columns: they take the colour of the column after them instead, or
    // each copy would show a seam.
    const double ratio = pictures.ratio();
    const int blended = ratio == std::floor(ratio) ? 0 : static_cast<int>(std::ceil(ratio));
    for (int offset : kPlateTailOffsets) {
        const Rect& plate = label.plateRect;
        const QPoint at(pictures.ToDevice(plate.left + offset * scale),
                        pictures.ToDevice(plate.top));
        painter.drawImage(at, pictures.buttonSurface(), tail);
        for (int column = 0; column < blended; ++column) {
            painter.drawImage(at + QPoint(column, 0), pictures.buttonSurface(),
                              QRect(tail.left() + blended, tail.top(), 1, tail.height()));
        }
    }
    DrawLabelText(painter, label, pictures);
}

void PaintWindow(QImage& frame, const Scene& scene, const Pictures& pictures) {
    const QRect window = DeviceWindowArea(pictures);
    if (frame.size() != window.size() || frame.format() != QImage::Format_RGB32) {
        frame = QImage(window.size(), QImage::Format_RGB32);
    }
    QPainter painter(&frame);
    ComposeScene(painter, scene, pictures, window);
    painter.save();
    painter.scale(pictures.ratio(), pictures.ratio());  // the offer is drawn in window pixels
    DrawPickHighlight(painter, scene, pictures.scale());
    painter.restore();
    DrawStatusLine(painter, scene.labels[kStatusLine], pictures);
    if (scene.welcome) {
        const BoardLayout& layout = scene.board.layout;
        for (int n = kFirstTrackHole; n < kHoleCount; ++n) {
            DrawMarble(painter, DeviceTopLeft(layout.holes[n], pictures),
                       (n - 15) % kMarbleColourCount, pictures);
        }
    }
}

QRect RedrawMarbleArea(QImage& frame, const Scene& scene, int m, const Rect& previous,
                       const Pictures& pictures) {
    if (m < 0 || m >= kMarbleCount) {
        return {};
    }
    const QRect area = UnionOf(scene.board.marbles[m].hole, previous) & WindowArea(pictures);
    const QRect device = pictures.ToDevice(area) & frame.rect();
    if (area.isEmpty() || device.isEmpty()) {
        return {};
    }
    // Everything outside the union stays as it is, so the scene is composed inside it only.
    QPainter painter(&frame);
    painter.setClipRect(device);
    ComposeScene(painter, scene, pictures, device);
    return area;
}

QRect ShowStatusText(QImage& frame, const Label& statusLine, const Pictures& pictures) {
    if (frame.isNull()) {
        return {};
    }
    {
        QPainter painter(&frame);
        DrawStatusLine(painter, statusLine, pictures);
    }
    const QRect plate(TopLeftOf(statusLine.plateRect),
                      QSize(kStatusPlateWidth, kPlateSource.height()) * pictures.scale());
    return (plate | ToQRect(statusLine.textRect)) & WindowArea(pictures);
}

QRect ShowSeatLabel(QImage& frame, const Label& label, const Pictures& pictures, int mark) {
    if (frame.isNull()) {
        return {};
    }
    {
        QPainter painter(&frame);
        DrawLabel(painter, label, pictures, mark);
    }
    const QRect plate(TopLeftOf(label.plateRect), kPlateSource.size() * pictures.scale());
    return (plate | ToQRect(label.textRect)) & WindowArea(pictures);
}

QRect DrawMarbleAt(QImage& frame, const Rect& hole, int colour, const Pictures& pictures,
                   int mark) {
    if (frame.isNull()) {
        return {};
    }
    QPainter painter(&frame);
    DrawMarble(painter, DeviceTopLeft(hole, pictures), colour, pictures);
    DrawMarbleMark(painter, DeviceTopLeft(hole, pictures), pictures.MarbleEdge(), mark);
    return ToQRect(hole) & WindowArea(pictures);
}

QRect RestoreHole(QImage& frame, const Rect& hole, const Pictures& pictures) {
    const QRect square = ToQRect(hole) & WindowArea(pictures);
    const QRect device = pictures.ToDevice(square) & frame.rect();
    if (square.isEmpty() || device.isEmpty()) {
        return {};
    }
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(device.topLeft(), pictures.boardSurface(), device);
    return square;
}

}  // namespace tarko
