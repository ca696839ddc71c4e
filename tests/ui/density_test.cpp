// The window painted at device pixel ratios of 1, 1.25, 1.5 and 2, from the game's own pictures:
// everything stands where the layout puts it times the ratio, and at 2 nothing is doubled pixels.
#include <gtest/gtest.h>

#include <QFile>

#include "game_scene.h"
#include "ui/board_painter.h"

namespace tarko {
namespace {

// The share of the 2 x 2 blocks of `area` (at even offsets) whose four pixels are one colour.
double UniformBlockShare(const QImage& image, const QRect& area) {
    int uniform = 0;
    int blocks = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uniform += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) &&
                       p == image.pixel(x + 1, y + 1);
            ++blocks;
        }
    }
    return static_cast<double>(uniform) / blocks;
}

struct DensityCase {
    int scale;
    double ratio;
};

const DensityCase kCases[] = {{1, 1.0}, {1, 1.25}, {1, 1.5}, {1, 2.0},
                              {2, 1.0}, {2, 1.25}, {2, 1.5}, {2, 2.0}};

GameState WelcomeState(int scale) {
    GameState state;
    state.settings.scale = scale;
    state.statusText = "Welcome to Tarko";
    state.welcomeShown = 1;
    SetUpBoard(state.board, scale, 4, {0, 1, 2, 3});
    return state;
}

TEST(Density, EveryHoleAndPlateStandsWhereTheLayoutPutsItTimesTheRatio) {
    if (!QFile::exists(QStringLiteral(":/tarko/pictures/2x/157.bmp"))) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    for (int style = 0; style < kBoardStyleCount; ++style) {
        for (const DensityCase& c : kCases) {
            SCOPED_TRACE(testing::Message()
                         << "style " << style << " scale " << c.scale << " ratio " << c.ratio);
            Pictures pictures;
            pictures.LoadPictures(style, c.scale, c.ratio);
            const GameState state = WelcomeState(c.scale);
            QImage frame;
            PaintWindow(frame, state, MakeLabels(state), pictures);
            ASSERT_EQ(frame.size(),
                      QSize(qRound(640 * c.scale * c.ratio), qRound(480 * c.scale * c.ratio)));
            const QImage& surface = pictures.boardSurface();
            for (int n = 0; n < kHoleCount; ++n) {
                const Rect& hole = state.board.layout.holes[n];
                const int cell = n < kFirstTrackHole ? n / 4 : (n - 15) % kMarbleColourCount;
                // The middle of the hole, in device pixels, shows its marble's middle.
                const QPoint middle(qRound((hole.left + hole.right) / 2.0 * c.ratio),
                                    qRound((hole.top + hole.bottom) / 2.0 * c.ratio));
                const QPoint corner(qRound(hole.left * c.ratio), qRound(hole.top * c.ratio));
                ASSERT_EQ(frame.pixel(middle),
                          surface.pixel(pictures.MarbleCell(cell).topLeft() + middle - corner))
                    << "hole " << n;
            }
            // Each plate's inner corner shows the plate's picture.
            const QRect plate = pictures.StripToDevice(QRect(0, 460, 93, 26));
            for (const Label& label : MakeLabels(state)) {
                const QPoint at(qRound(label.plateRect.left * c.ratio) + plate.width() / 2,
                                qRound(label.plateRect.top * c.ratio) + 1);
                EXPECT_EQ(frame.pixel(at), pictures.buttonSurface().pixel(
                                               plate.topLeft() + QPoint(plate.width() / 2, 1)));
            }
        }
    }
}

TEST(Density, AtTwiceTheDensityTheGrainAndLettersAreNotDoubledPixels) {
    if (!QFile::exists(QStringLiteral(":/tarko/pictures/2x/157.bmp"))) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    for (int style = 0; style < kBoardStyleCount; ++style) {
        // 200 % at the small size, and the large size at 100 %: both draw 1280 x 960 pixels.
        const DensityCase doubled[] = {{1, 2.0}, {2, 1.0}};
        for (const DensityCase& c : doubled) {
            SCOPED_TRACE(testing::Message() << "style " << style << " scale " << c.scale);
            Pictures pictures;
            pictures.LoadPictures(style, c.scale, c.ratio);
            GameState state = WelcomeState(c.scale);
            state.welcomeShown = 0;
            QImage frame;
            PaintWindow(frame, state, MakeLabels(state), pictures);
            // The board's grain below the buttons, and the status line's letters.
            EXPECT_LT(UniformBlockShare(frame, QRect(200, 700, 200, 200)), 0.6);
            EXPECT_LT(UniformBlockShare(frame, QRect(16, 10, 356, 116)), 0.6);
            const Labels labels = MakeLabels(state);
            const QRect text = pictures.ToDevice(ToQRect(labels[kStatusLine].textRect));
            const double uniform = UniformBlockShare(frame, text);
            const int blocks = text.width() / 2 * (text.height() / 2);
            EXPECT_GT((1.0 - uniform) * blocks, 150);  // the letters' edges
        }
    }
}

}  // namespace
}  // namespace tarko
