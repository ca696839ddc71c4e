/*
 * Tells whether the window of a board size fits the free screen area, and puts the reason into
 * words when it does not. An empty result means a fit, so one call gives both the test and the
 * tooltip's text.
 */
#include "app/screens.h"

#include <QCoreApplication>

#include "rules/board.h"

namespace tarko {

bool IsWaylandPlatform(QStringView platformName) {
    return platformName.startsWith(QLatin1String("wayland"));
}

// The comparison is in logical pixels and an exact fit passes; `ratio` changes only the wording.
// At scale 2 the window is 1280 x 960: with 1280 x 900 free and a ratio of 1.5 the text tells 1920
// x 1440 pixels, 150 % and 1920 x 1350 free.
QString SizeMisfit(int scale, const QSize& available, double ratio) {
    const QSize window(kBoardWidth * scale, kBoardHeight * scale);
    if (window.width() <= available.width() && window.height() <= available.height()) {
        return {};
    }
    if (ratio == 1.0) {
        return QCoreApplication::translate(
                   "CSetDlg",
                   "The %1 x %2 window does not fit on this screen, which has %3 x %4 free.",
                   "tooltip of a board size that does not fit; sizes in pixels")
            .arg(window.width())
            .arg(window.height())
            .arg(available.width())
            .arg(available.height());
    }
    // On a scaled screen both sizes are told in the screen's own pixels.
    return QCoreApplication::translate(
               "CSetDlg",
               "The %1 x %2 window takes %3 x %4 pixels on this screen, scaled to %5 %, which has "
               "%6 x %7 free.",
               "tooltip of a board size that does not fit; sizes in pixels, %5 a percentage")
        .arg(window.width())
        .arg(window.height())
        .arg(qRound(window.width() * ratio))
        .arg(qRound(window.height() * ratio))
        .arg(qRound(ratio * 100))
        .arg(qRound(available.width() * ratio))
        .arg(qRound(available.height() * ratio));
}

}  // namespace tarko
