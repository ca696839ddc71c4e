#include "app/screens.h"

#include "rules/board.h"

namespace tarko {

bool IsWaylandPlatform(QStringView platformName) {
    return platformName.startsWith(QLatin1String("wayland"));
}

QString SizeMisfit(int scale, const QSize& available) {
    const QSize window(kBoardWidth * scale, kBoardHeight * scale);
    if (window.width() <= available.width() && window.height() <= available.height()) {
        return {};
    }
    return QStringLiteral("The %1 x %2 window does not fit on this screen, which has %3 x %4 free.")
        .arg(window.width())
        .arg(window.height())
        .arg(available.width())
        .arg(available.height());
}

}  // namespace tarko
