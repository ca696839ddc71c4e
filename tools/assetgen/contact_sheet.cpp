#include "contact_sheet.h"

#include <QPainter>

#include "buttons.h"
#include "marbles.h"
#include "scene.h"

namespace assetgen {

namespace {

QImage Enlarged(const QImage& image, int factor) {
    return image.scaled(image.width() * factor, image.height() * factor, Qt::IgnoreAspectRatio,
                        Qt::FastTransformation);
}

}  // namespace

QImage ContactSheet(const PictureSet& set) {
    constexpr int kGap = 16;
    constexpr int kBoardW = tarko::kBoardWidth;
    constexpr int kBoardH = tarko::kBoardHeight;
    const int width = 3 * kBoardW + 4 * kGap;
    const int height = 2 * kBoardH + 2 * kStripHeight + 6 * kCellSize + 5 * kGap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    for (int s = 0; s < 3; ++s) {
        const auto style = static_cast<std::size_t>(s);
        const int x = kGap + s * (kBoardW + kGap);
        // Top row: the bare boards, the first with the start-up display of all six colours.
        const std::vector<PlacedMarble> marbles =
            s == 0 ? WelcomeMarbles() : GameUnderWay().marbles;
        p.drawImage(x, kGap, BoardWithMarbles(set.boards[style], set.marbles, set.layout, marbles));
        // Second row: as the window shows them, with plates, buttons and the die.
        const QImage buttons = ColouredStrip(set.buttons, static_cast<BoardStyle>(s));
        p.drawImage(
            x, 2 * kGap + kBoardH,
            GameWindow(set.boards[style], buttons, set.marbles, set.layout, GameUnderWay()));
        // Third row: the button strip at full size and twice as large.
        const int y = 3 * kGap + 2 * kBoardH;
        p.drawImage(x, y, buttons);
        p.drawImage(x + 102 + kGap, y, Enlarged(buttons, 2));
    }
    // The marble strip at full size and six times as large.
    const int y = 4 * kGap + 2 * kBoardH + 2 * kStripHeight;
    p.drawImage(kGap, y, set.marbles);
    p.drawImage(kGap + 175 + kGap, y, Enlarged(set.marbles, 6));
    return sheet;
}

}  // namespace assetgen
