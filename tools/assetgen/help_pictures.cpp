#include "help_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "buttons.h"
#include "lettering.h"
#include "scene.h"

namespace assetgen {

namespace {

QPointF Middle(const tarko::BoardLayout& layout, int hole) {
    const tarko::Rect& r = layout.holes[static_cast<std::size_t>(hole)];
    return {r.left + 12.5, r.top + 12.5};
}

// An arrowhead at `to`, pointing away from `from`, outlined in white so it shows on any board.
void Arrowhead(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const QPointF tip = to - u * 2.0;
    QPolygonF head;
    head << tip << tip - u * 13.0 + n * 7.5 << tip - u * 13.0 - n * 7.5;
    p.setPen(QPen(QColor(255, 255, 255, 220), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(head);
}

// A line along `path` over a pale halo, solid or dashed.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& colour, bool dashed) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, 4, dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath Through(const tarko::BoardLayout& layout, std::initializer_list<int> holes) {
    QPainterPath path;
    for (int hole : holes) {
        if (path.elementCount() == 0) {
            path.moveTo(Middle(layout, hole));
        } else {
            path.lineTo(Middle(layout, hole));
        }
    }
    return path;
}

void Caption(QPainter& p, QPointF at, const QString& text) {
    QPainterPath path;
    QFont font = LetteringFont(Face::SansBold, 13);
    path.addText(at, font, text);
    p.setPen(QPen(QColor(255, 255, 255, 235), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(path);
}

// Seat 0's way: out of the start area, round the track, into the home row, and the shortcut.
QImage TrackPicture(const PictureSet& set) {
    const tarko::BoardLayout& layout = set.layout;
    const tarko::SeatLandmarks& seat = tarko::LandmarksOf(0);
    QImage out = BoardWithMarbles(set.boards[0], set.marbles, layout,
                                  {{1, 0}, {2, 0}, {3, 0}, {seat.entryHole, 0}});
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor route(25, 95, 215);
    const QColor shortcut(215, 35, 25);
    const QColor home(15, 140, 45);

    // The route along the track, the way the marbles run.
    QPainterPath path(Middle(layout, seat.entryHole));
    for (int n = seat.entryHole + 1; n <= seat.homeEntrance; ++n) {
        path.lineTo(Middle(layout, n));
    }
    Stroke(p, path, route, false);
    for (int n : {18, 24, 29, 33, 38, 43, 47, 52, 57, 61, 66}) {
        Arrowhead(p, Middle(layout, n), Middle(layout, n + 1), route);
    }

    // Out of the start area onto the entry hole, and from the home entrance into the home row.
    Stroke(p, Through(layout, {seat.firstStartHole, seat.entryHole}), home, true);
    Arrowhead(p, Middle(layout, seat.firstStartHole), Middle(layout, seat.entryHole), home);
    Stroke(p, Through(layout, {seat.homeEntrance, seat.firstHomeHole, seat.lastHomeHole}), home,
           false);
    Arrowhead(p, Middle(layout, seat.homeEntrance), Middle(layout, seat.firstHomeHole), home);
    Arrowhead(p, Middle(layout, seat.lastHomeHole - 1), Middle(layout, seat.lastHomeHole), home);

    // The shortcut through the center hole.
    Stroke(p, Through(layout, {seat.centerGate, tarko::kCenterHole, seat.centerExit}), shortcut,
           true);
    Arrowhead(p, Middle(layout, seat.centerGate), Middle(layout, tarko::kCenterHole), shortcut);
    Arrowhead(p, Middle(layout, tarko::kCenterHole), Middle(layout, seat.centerExit), shortcut);

    Caption(p, Middle(layout, 3) + QPointF(-30, 34), "Start");
    Caption(p, Middle(layout, seat.entryHole) + QPointF(-22, 40), "Entry");
    Caption(p, Middle(layout, 74) + QPointF(14, 5), "Home");
    Caption(p, Middle(layout, tarko::kCenterHole) + QPointF(-26, -17), "Center");
    Caption(p, Middle(layout, seat.centerGate) + QPointF(18, 32), "Gate");
    Caption(p, Middle(layout, seat.centerExit) + QPointF(-64, 36), "Exit");
    return out;
}

QImage StylesPicture(const PictureSet& set) {
    constexpr int kGap = 10;
    QImage out(3 * 320 + 2 * kGap, 240, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int s = 0; s < 3; ++s) {
        const QImage board = BoardWithMarbles(set.boards[static_cast<std::size_t>(s)], set.marbles,
                                              set.layout, GameUnderWay().marbles);
        p.drawImage(QRect(s * (320 + kGap), 0, 320, 240), board);
    }
    return out;
}

}  // namespace

std::vector<std::pair<QString, QImage>> HelpPictures(const PictureSet& set) {
    const QImage buttons = ColouredStrip(set.buttons, BoardStyle::Wooden);
    return {
        {"window.png", GameWindow(set.boards[0], buttons, set.marbles, set.layout, GameUnderWay())},
        {"track.png", TrackPicture(set)},
        {"styles.png", StylesPicture(set)},
    };
}

}  // namespace assetgen
