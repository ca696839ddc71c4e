// Whole window pictures from the game's own pictures, every style at both sizes. When
// TARKO_UI_GRAB_DIR names a folder the frames are saved there as PNG for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <cstdlib>

#include "game_scene.h"
#include "ui/board_painter.h"
#include "ui/buttons.h"

namespace tarko {
namespace {

// Probes one picture among the compiled-in Qt resources and lets it stand for the whole set. Each
// test here asks first and skips on false, so a build without the pictures reports skipped tests
// rather than failures over blank surfaces.
bool GamePicturesBuiltIn() {
    return QFile::exists(QStringLiteral(":/tarko/pictures/157.bmp"));
}

// Walks the mask cell pixel by pixel and looks at the same offset in the colour cells. The check
// runs one way: white in the mask demands black in every colour cell, while black in the mask
// demands nothing, so dark pixels inside a marble are allowed.
TEST(GamePictures, MaskIsWhiteOnlyWhereEveryMarbleIsBlack) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    for (int scale : {1, 2}) {
        Pictures pictures;
        pictures.LoadPictures(0, scale);
        const QImage& surface = pictures.boardSurface();
        const QRect mask = pictures.MarbleCell(kMaskCell);
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                // The AND drops the alpha byte, so the comparisons below are on colour alone. A
                // grey mask pixel, such as smoothing would leave, fails the next line.
                const QRgb m = surface.pixel(mask.x() + x, mask.y() + y) & RGB_MASK;
                ASSERT_TRUE(m == 0 || m == RGB_MASK) << x << "," << y;
                for (int cell = 0; cell < kMarbleColourCount && m != 0; ++cell) {
                    const QRect c = pictures.MarbleCell(cell);
                    ASSERT_EQ(surface.pixel(c.x() + x, c.y() + y) & RGB_MASK, 0u)
                        << "cell " << cell << " at " << x << "," << y;
                }
            }
        }
    }
}

// Composes the window through WindowPicture, then compares sample points with the pictures they
// should come from: the marble in the centre hole and three spots of bare board. Saving the frame
// is an extra that depends on the environment variable.
TEST(GamePictures, EveryStyleComposesAWindowAtBothSizes) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    const char* dir = std::getenv("TARKO_UI_GRAB_DIR");
    for (int style = 0; style < kBoardStyleCount; ++style) {
        for (int scale : {1, 2}) {
            Pictures pictures;
            pictures.LoadPictures(style, scale);
            GameState state;
            state.settings.scale = scale;
            state.statusText = "Welcome to Tarko";
            SetUpBoard(state.board, scale, 4, {0, 1, 2, 3});
            state.board.marbles[1].hole = state.board.layout.holes[kFirstTrackHole];
            const QImage frame = WindowPicture(state, pictures);
            ASSERT_EQ(frame.size(), QSize(640 * scale, 480 * scale));
            // The board picture differs between styles; the marbles are common to all.
            const Rect& hole = state.board.layout.holes[kCenterHole];
            const QPoint centre((hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2);
            const QRect cell = pictures.MarbleCell(3);  // hole 72 gets cell (72 - 15) % 6
            // The offset from the hole's top left to its centre is also the offset into the
            // marble's cell, so both sides read the same point of the same marble.
            EXPECT_EQ(frame.pixel(centre),
                      pictures.boardSurface().pixel(cell.topLeft() +
                                                    (centre - QPoint(hole.left, hole.top))));
            // Bare board, away from holes, plates and buttons: the style's own board picture,
            // the 2x one on the large board.
            const QImage board(scale == 1
                                   ? QStringLiteral(":/tarko/pictures/%1.bmp").arg(157 + style)
                                   : QStringLiteral(":/tarko/pictures/2x/%1.bmp").arg(157 + style));
            ASSERT_FALSE(board.isNull());
            // These points are in small-window pixels: at scale 2, QPoint(170, 15) is read at
            // (340, 30) in both the frame and the 2x picture.
            for (const QPoint at : {QPoint(170, 15), QPoint(175, 440), QPoint(600, 120)}) {
                EXPECT_EQ(frame.pixel(at * scale), board.pixel(at * scale))
                    << "style " << style << " scale " << scale << " at " << at.x() << "," << at.y();
            }
            // A variable that is set but empty counts as unset; otherwise the name would start
            // with "/" and the frames would go to the root folder.
            if (dir != nullptr && *dir != '\0') {
                const QString name = QStringLiteral("%1/tarko-style%2-scale%3.png")
                                         .arg(QString::fromLocal8Bit(dir))
                                         .arg(style)
                                         .arg(scale);
                // QImage::save does not create folders, so the path is made first. A failure here
                // is not tested on its own; it shows as a failed save.
                QDir().mkpath(QString::fromLocal8Bit(dir));
                EXPECT_TRUE(frame.save(name)) << name.toStdString();
            }
        }
    }
}

TEST(GamePictures, StatusLineIsOnePanelWithoutSeams) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    for (int style = 0; style < kBoardStyleCount; ++style) {
        for (int scale : {1, 2}) {
            Pictures pictures;
            pictures.LoadPictures(style, scale);
            Labels labels;
            LayOutLabels(labels, scale);
            QImage frame(640 * scale, 480 * scale, QImage::Format_RGB32);
            frame.fill(Qt::black);
            ShowStatusText(frame, labels[kStatusLine], pictures);
            // Along the middle row, the edges may differ from the interior only at the ends:
            // each copy must hide the right edge of the one before it.
            const Rect& plate = labels[kStatusLine].plateRect;
            // Row 13 is the middle of the plate's 26 rows at scale 1, and column 46 the middle of
            // a 93-column piece, so the sample below is taken well away from the edges.
            const int y = plate.top + 13 * scale;
            const QRgb interior = frame.pixel(plate.left + 46 * scale, y);
            // Finds the outermost columns that have the interior colour. The sampled column lies
            // within the scanned range, so first and last are both set by the end of the loop.
            int first = -1;
            int last = -1;
            for (int dx = 0; dx < 351 * scale; ++dx) {
                if (frame.pixel(plate.left + dx, y) == interior) {
                    first = first < 0 ? dx : first;
                    last = dx;
                }
            }
            // Between the two ends no other colour may appear. If an edge showed at column 92,
            // first would lie left of it and last right of it, and this loop would stop there.
            for (int dx = first; dx <= last; ++dx) {
                ASSERT_EQ(frame.pixel(plate.left + dx, y), interior)
                    << "style " << style << " scale " << scale << ": a seam at " << dx
                    << " from the plate's left; the plate's right edge in the button strip must "
                       "be one pixel wide (column 92), column 91 being interior";
            }
        }
    }
}

// At a fractional ratio the status plate is smoothly resized: no column of its middle may stand
// out darker than the columns two to either side, as a seam between its pieces would.
TEST(GamePictures, StatusLineHasNoSeamAtAFractionalRatio) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    for (int style = 0; style < kBoardStyleCount; ++style) {
        for (int scale : {1, 2}) {
            for (double ratio : {1.25, 1.5}) {
                SCOPED_TRACE(testing::Message()
                             << "style " << style << " scale " << scale << " ratio " << ratio);
                Pictures pictures;
                pictures.LoadPictures(style, scale, ratio);
                Labels labels;
                LayOutLabels(labels, scale);
                // The frame is sized in device pixels: 800 x 600 for scale 1 at 1.25, and 1920 x
                // 1440 for scale 2 at 1.5. Positions in window pixels therefore go through
                // ToDevice before they are used on it.
                QImage frame(qRound(640 * scale * ratio), qRound(480 * scale * ratio),
                             QImage::Format_RGB32);
                frame.fill(Qt::black);
                ShowStatusText(frame, labels[kStatusLine], pictures);
                const Rect& plate = labels[kStatusLine].plateRect;
                const int left = pictures.ToDevice(plate.left);
                const int right = pictures.ToDevice(plate.left + 351 * scale);
                // Three heights of the 26-row plate, near the top, in the middle and near the
                // bottom, in window pixels at scale 1.
                for (int row : {7, 13, 20}) {
                    const int y = pictures.ToDevice(plate.top + row * scale);
                    // The plate's edges lie within 3 window pixels of its ends.
                    for (int x = left + pictures.ToDevice(3 * scale);
                         x < right - pictures.ToDevice(3 * scale); ++x) {
                        // A column fails only if it is more than 12 grey levels darker than both
                        // columns two away. Greys of 180, 150, 180 fail; 180, 170, 180 pass as too
                        // faint, and 180, 150, 150 pass as a one-sided step. Looking two columns
                        // away leaves room for a line that resizing has spread onto its direct
                        // neighbour.
                        const int here = qGray(frame.pixel(x, y));
                        const int before = qGray(frame.pixel(x - 2, y));
                        const int after = qGray(frame.pixel(x + 2, y));
                        ASSERT_FALSE(here < before - 12 && here < after - 12)
                            << "a seam " << x - left << " device pixels from the plate's left, row "
                            << row;
                    }
                }
            }
        }
    }
}

TEST(GamePictures, AStyleOutOfRangeIsDrawnAsTheFirst) {
    if (!GamePicturesBuiltIn()) {
        GTEST_SKIP() << "the game's pictures are not built in";
    }
    Pictures first;
    first.LoadPictures(0, 1);
    // One value below the range, the first one past its end (there are three styles) and one far
    // beyond.
    for (int style : {-1, 3, 99}) {
        Pictures odd;
        odd.LoadPictures(style, 1);
        // QImage's equality compares size and pixels, so two separately loaded surfaces can match.
        EXPECT_EQ(odd.boardSurface(), first.boardSurface()) << style;
        EXPECT_EQ(odd.buttonSurface(), first.buttonSurface()) << style;
    }
}

}  // namespace
}  // namespace tarko
