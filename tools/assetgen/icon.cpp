/*
 * Draws one design in two forms: with QPainter at a requested pixel size, and as a fixed SVG text.
 * The painted form scales a 256-unit square to the image and lays down tile, hole and marble in
 * that order, each covering part of what lies beneath. Each step sets its own pen and brush, so it
 * does not rely on those of the step before. The SVG repeats coordinates and colours as literals,
 * so a change to the design has to be made in both places.
 */
#include "icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <initializer_list>
#include <utility>

namespace assetgen {

namespace {

// The design, in units of a 256 x 256 square; the SVG below draws the same shapes.
constexpr QRectF kTile(10, 10, 236, 236);
constexpr double kTileRadius = 44;
constexpr QPointF kHoleCentre(132, 140);
constexpr double kHoleRadius = 86;
// Stands 8 left of and 12 above the hole's centre, about 14.4 units away. The marble so reaches
// 86.4 units from that centre at the upper left, just over the hole's edge, and leaves a dark
// crescent up to 28.4 units wide at the lower right.
constexpr QPointF kMarbleCentre(124, 128);
constexpr double kMarbleRadius = 72;

// `gradient` with its colour stops, each a position and a colour.
template <typename Gradient>
QBrush WithStops(Gradient gradient, std::initializer_list<std::pair<double, QColor>> stops) {
    for (const auto& [at, colour] : stops) {
        gradient.setColorAt(at, colour);
    }
    return gradient;
}

// The wooden tile, with a few soft grain lines across it at sizes where they show.
void DrawTile(QPainter& p, int size) {
    p.setPen(QPen(QColor(0x5A, 0x34, 0x14), 6));
    p.setBrush(
        WithStops(QLinearGradient(kTile.topLeft(), kTile.bottomRight()),
                  {{0.0, QColor(0xEEC892u)}, {0.55, QColor(0xD29C5Eu)}, {1.0, QColor(0xA86A34u)}}));
    p.drawRoundedRect(kTile, kTileRadius, kTileRadius);
    // Below 32 pixels a grain line, 5 units wide, would be thinner than 0.625 of a pixel.
    if (size < 32) {
        return;
    }
    p.save();
    QPainterPath clip;
    // Half of the 6-unit outline lies inside the tile's edge, so the clip is drawn in by 3 to keep
    // the grain off it.
    clip.addRoundedRect(kTile.adjusted(3, 3, -3, -3), kTileRadius - 3, kTileRadius - 3);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8A, 0x54, 0x24, 70), 5));
    for (int i = 0; i < 5; ++i) {
        QPainterPath grain;
        const double y = 34 + 46 * i;
        grain.moveTo(20, y);
        // The bends flatten from line to line: for i = 0 the control points stand 18 above and 22
        // below the start, for i = 4 both stand 6 below it.
        grain.cubicTo(90, y - 18 + 6 * i, 170, y + 22 - 4 * i, 236, y - 6);
        p.drawPath(grain);
    }
    p.restore();
}

// The drilled hole: dark inside, its rim lit on the lower right.
void DrawHole(QPainter& p) {
    p.setPen(QPen(QColor(0xF6, 0xDC, 0xB0), 5));
    p.setBrush(
        WithStops(QRadialGradient(kHoleCentre, kHoleRadius),
                  {{0.0, QColor(0x1E1006u)}, {0.8, QColor(0x3A200Cu)}, {1.0, QColor(0x6A401Cu)}}));
    p.drawEllipse(kHoleCentre, kHoleRadius, kHoleRadius);
}

// The marble, lit from the upper left, with light gathered on its lower right.
void DrawMarble(QPainter& p) {
    p.setPen(Qt::NoPen);
    // The focal point (92, 92) lies about 48 units from the centre, inside the radius of 72, and
    // pulls the brightest colour to the upper left.
    p.setBrush(WithStops(QRadialGradient(kMarbleCentre, kMarbleRadius, QPointF(92, 92)),
                         {{0.0, QColor(0xFF9A84u)},
                          {0.30, QColor(0xE82A1Au)},
                          {0.85, QColor(0x980E08u)},
                          {1.0, QColor(0x5C0604u)}}));
    p.drawEllipse(kMarbleCentre, kMarbleRadius, kMarbleRadius);
    // The glow and the shine: one colour fading out from its middle.
    p.setBrush(
        WithStops(QRadialGradient(QPointF(158, 164), 46),
                  {{0.0, QColor(0xFF, 0x8A, 0x60, 150)}, {1.0, QColor(0xFF, 0x8A, 0x60, 0)}}));
    // The glow's gradient reaches past the marble's edge, so the marble's own circle is filled to
    // cut it off there.
    p.drawEllipse(kMarbleCentre, kMarbleRadius, kMarbleRadius);
    p.setBrush(WithStops(QRadialGradient(QPointF(94, 90), 22),
                         {{0.0, QColor(255, 255, 255, 240)}, {1.0, QColor(255, 255, 255, 0)}}));
    // The shine can have a circle of its own: it ends about 70.4 units from the marble's centre,
    // within the 72.
    p.drawEllipse(QPointF(94, 90), 22, 22);
}

}  // namespace

QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the corners outside the tile are never painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    DrawTile(p, size);
    DrawHole(p);
    DrawMarble(p);
    // Ends painting before the image is handed back, so no painter is still active on it.
    p.end();
    return image;
}

// The opacities are the painted alpha values over 255: 70 gives 0.27, 150 gives 0.59 and 240 gives
// 0.94. The grain lines are part of the text whatever size it is shown at.
QByteArray IconSvg() {
    return R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="wood" x1="10" y1="10" x2="246" y2="246" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#eec892"/>
      <stop offset="0.55" stop-color="#d29c5e"/>
      <stop offset="1" stop-color="#a86a34"/>
    </linearGradient>
    <radialGradient id="hole" cx="132" cy="140" r="86" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#1e1006"/>
      <stop offset="0.8" stop-color="#3a200c"/>
      <stop offset="1" stop-color="#6a401c"/>
    </radialGradient>
    <radialGradient id="glass" cx="124" cy="128" r="72" fx="92" fy="92" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ff9a84"/>
      <stop offset="0.30" stop-color="#e82a1a"/>
      <stop offset="0.85" stop-color="#980e08"/>
      <stop offset="1" stop-color="#5c0604"/>
    </radialGradient>
    <radialGradient id="glow" cx="158" cy="164" r="46" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ff8a60" stop-opacity="0.59"/>
      <stop offset="1" stop-color="#ff8a60" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="shine" cx="94" cy="90" r="22" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.94"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <rect x="10" y="10" width="236" height="236" rx="44" fill="url(#wood)" stroke="#5a3414" stroke-width="6"/>
  <g fill="none" stroke="#8a5424" stroke-opacity="0.27" stroke-width="5">
    <path d="M20 34 C90 16 170 56 236 28"/>
    <path d="M20 80 C90 68 170 98 236 74"/>
    <path d="M20 126 C90 120 170 140 236 120"/>
    <path d="M20 172 C90 172 170 182 236 166"/>
    <path d="M20 218 C90 224 170 224 236 212"/>
  </g>
  <circle cx="132" cy="140" r="86" fill="url(#hole)" stroke="#f6dcb0" stroke-width="5"/>
  <circle cx="124" cy="128" r="72" fill="url(#glass)"/>
  <circle cx="124" cy="128" r="72" fill="url(#glow)"/>
  <circle cx="94" cy="90" r="22" fill="url(#shine)"/>
</svg>
)svg";
}

}  // namespace assetgen
