// What the window needs to know of the screens: the Wayland platforms, and whether a board size
// fits a screen's available area.
#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

namespace tarko {

/// Whether `platformName` is one of Qt's Wayland platforms ("wayland", "wayland-egl",
/// "wayland-brcm", ...), where a client cannot place its own window.
bool IsWaylandPlatform(QStringView platformName);

/// Why the board size at `scale` cannot be used on a screen with `available` free in Qt's
/// logical pixels (its window, 640 x 480 times the scale, is wider or taller), as a plain
/// sentence that tells a scaled screen's room in its own pixels (`ratio` device pixels to one
/// logical pixel); empty when it fits.
QString SizeMisfit(int scale, const QSize& available, double ratio = 1.0);

}  // namespace tarko
