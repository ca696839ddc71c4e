#include "scene.h"

#include <QPainter>

#include "lettering.h"
#include "marbles.h"

namespace assetgen {

namespace {

constexpr QRect kPlateSource(0, 460, 93, 26);
constexpr QPoint kSeatPlates[4] = {{534, 335}, {172, 335}, {225, 26}, {481, 26}};
constexpr QPoint kStatusPlate(224, 450);
constexpr int kStatusWidth = 352;

struct ButtonPlace {
    QPoint at;
    QRect face;  // the raised face in the strip
};

constexpr ButtonPlace kButtons[] = {
    {{47, 68}, {0, 0, 102, 42}},    {{47, 140}, {0, 84, 102, 42}},  {{47, 212}, {0, 168, 102, 42}},
    {{47, 284}, {0, 252, 102, 42}}, {{47, 366}, {0, 336, 102, 52}}, {{615, 5}, {0, 440, 20, 20}},
};

void DrawLabel(QPainter& p, const QImage& buttons, QPoint plate, int width, const QString& text) {
    p.drawImage(plate, buttons, kPlateSource);
    if (width > kPlateSource.width()) {
        // The status line: three more plates without their left edge make one long panel.
        for (int offset : {91, 181, 260}) {
            p.drawImage(plate + QPoint(offset, 0), buttons, QRect(2, 460, 91, 26));
        }
    }
    p.setPen(Qt::black);
    p.setFont(LetteringFont(Face::SansBold, 14));
    p.drawText(QRect(plate.x(), plate.y() + 4, width, 26), Qt::AlignHCenter | Qt::AlignTop, text);
}

void DrawDie(QPainter& p, QPoint button, int value) {
    p.save();
    p.translate(button);
    p.setPen(QColor(128, 0, 0));
    p.setBrush(QColor(128, 0, 0));
    p.drawRoundedRect(QRect(12, 12, 31, 31), 2.5, 2.5);
    p.setPen(QColor(255, 0, 0));
    p.setBrush(QColor(255, 0, 0));
    p.drawRoundedRect(QRect(10, 10, 31, 31), 2.5, 2.5);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    const QPoint ul(16, 16), ur(32, 16), ml(16, 24), c(24, 24), mr(32, 24), ll(16, 32), lr(32, 32);
    std::vector<QPoint> pips;
    if (value >= 4) {
        pips.insert(pips.end(), {ul, lr});
    }
    if (value >= 2) {
        pips.insert(pips.end(), {ur, ll});
    }
    if (value % 2 == 1) {
        pips.push_back(c);
    }
    if (value == 6) {
        pips.insert(pips.end(), {ml, mr});
    }
    for (QPoint pip : pips) {
        p.drawEllipse(QRect(pip, QSize(4, 4)));
    }
    p.restore();
}

}  // namespace

QImage BoardWithMarbles(const QImage& board, const QImage& strip, const tarko::BoardLayout& layout,
                        const std::vector<PlacedMarble>& marbles) {
    QImage out = board.convertToFormat(QImage::Format_RGB32);
    for (const PlacedMarble& m : marbles) {
        const tarko::Rect& hole = layout.holes[static_cast<std::size_t>(m.hole)];
        PlaceMarble(out, strip, hole.left, hole.top, m.colour);
    }
    return out;
}

QImage GameWindow(const QImage& board, const QImage& buttons, const QImage& strip,
                  const tarko::BoardLayout& layout, const WindowScene& scene) {
    QImage out = board.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&out);
        for (int s = 0; s < 4; ++s) {
            DrawLabel(p, buttons, kSeatPlates[s], 93, scene.names[static_cast<std::size_t>(s)]);
        }
        DrawLabel(p, buttons, kStatusPlate, kStatusWidth, scene.status);
        for (const ButtonPlace& b : kButtons) {
            p.drawImage(b.at, buttons, b.face);
        }
        if (scene.dieValue > 0) {
            DrawDie(p, kButtons[4].at, scene.dieValue);
        }
    }
    for (const PlacedMarble& m : scene.marbles) {
        const tarko::Rect& hole = layout.holes[static_cast<std::size_t>(m.hole)];
        PlaceMarble(out, strip, hole.left, hole.top, m.colour);
    }
    return out;
}

WindowScene GameUnderWay() {
    WindowScene scene;
    scene.names = {"Player", "Ozzo", "Tavin", "Nubbs"};
    scene.status = "Player's turn.";
    scene.dieValue = 6;
    // Waiting marbles sit at the corner end of their start areas: marbles leave from the end
    // next to the cross, and captured ones queue at the corner end.
    scene.marbles = {{2, 0},  {3, 0},  {19, 0}, {75, 0}, {6, 1},  {7, 1},  {61, 1}, {46, 1},
                     {10, 2}, {11, 2}, {83, 2}, {33, 2}, {14, 3}, {15, 3}, {26, 3}, {72, 3}};
    return scene;
}

std::vector<PlacedMarble> WelcomeMarbles() {
    std::vector<PlacedMarble> marbles;
    for (int n = tarko::kFirstTrackHole; n < tarko::kHoleCount; ++n) {
        marbles.push_back({n, (n - 15) % kMarbleColours});
    }
    return marbles;
}

}  // namespace assetgen
