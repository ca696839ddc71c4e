// The picture buttons and the die on the Roll Die button.
#include "ui/buttons.h"

#include <QColor>
#include <QPainterPath>
#include <array>

#include "ui/labels.h"
#include "ui/surface_copy.h"

namespace tarko {
namespace {

struct ButtonFace {
    int id;
    QSize size;
    QPoint raised;
    QPoint pressed;
};

constexpr std::array<ButtonFace, kButtonIds.size()> kFaces{{
    {kNewGameId, {102, 42}, {0, 0}, {0, 42}},
    {kOptionsId, {102, 42}, {0, 84}, {0, 126}},
    {kHelpId, {102, 42}, {0, 168}, {0, 210}},
    {kExitId, {102, 42}, {0, 252}, {0, 294}},
    {kRollDieId, {102, 52}, {0, 336}, {0, 388}},
    {kMinimiseId, {20, 20}, {0, 440}, {20, 440}},
}};

const ButtonFace* FaceOf(int id) {
    for (const ButtonFace& face : kFaces) {
        if (face.id == id) {
            return &face;
        }
    }
    return nullptr;
}

// Die geometry in the Roll Die button's pixels at scale 1, right and bottom exclusive.
constexpr QRect kShadow(QPoint(12, 12), QPoint(43, 43));
constexpr QRect kFace(QPoint(10, 10), QPoint(41, 41));
constexpr int kCornerEllipse = 5;
constexpr int kPipSize = 5;
const QColor kShadowColour(128, 0, 0);
const QColor kFaceColour(255, 0, 0);
const QColor kPipColour(255, 255, 255);

enum Pip { UpperLeft, UpperRight, MiddleLeft, Centre, MiddleRight, LowerLeft, LowerRight };
constexpr std::array<QPoint, 7> kPipCorners{{
    {16, 16},
    {32, 16},
    {16, 24},
    {24, 24},
    {32, 24},
    {16, 32},
    {32, 32},
}};

// Outline and fill share one colour, so each shape is its filled area: a one-pixel outline
// inside the box adds nothing beyond it at either scale.
void FillShape(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    painter.fillPath(path, colour);
}

}  // namespace

QRect ButtonFaceSource(int id, bool pressed) {
    const ButtonFace* face = FaceOf(id);
    if (face == nullptr) {
        return {};
    }
    return QRect(pressed ? face->pressed : face->raised, face->size);
}

QSize ButtonSize(int id, int scale) {
    const ButtonFace* face = FaceOf(id);
    return face == nullptr ? QSize() : face->size * scale;
}

void DrawButton(QPainter& painter, int id, bool pressed, bool dieShown, int dieValue,
                const Pictures& pictures) {
    const QRect source = ButtonFaceSource(id, pressed);
    if (source.isEmpty()) {
        return;
    }
    DrawEnlarged(painter, QPoint(0, 0), pictures.buttonSurface(), source, pictures.scale());
    if (id == kRollDieId && !pressed && dieShown) {
        DrawDie(painter, dieValue, pictures.scale());
    }
}

void DrawDie(QPainter& painter, int value, int scale) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double corner = kCornerEllipse * scale / 2.0;
    const auto roundBox = [&](const QRect& box, const QColor& colour) {
        QPainterPath path;
        path.addRoundedRect(
            QRectF(box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale),
            corner, corner);
        FillShape(painter, path, colour);
    };
    roundBox(kShadow, kShadowColour);
    roundBox(kFace, kFaceColour);

    const auto pip = [&](Pip which) {
        const QPoint box = kPipCorners[which] * scale;
        QPainterPath path;
        path.addEllipse(QRectF(box.x(), box.y(), kPipSize * scale, kPipSize * scale));
        FillShape(painter, path, kPipColour);
    };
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
