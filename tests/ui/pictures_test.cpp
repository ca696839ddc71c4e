/*
 * Tests how the drawing surfaces are built, using made-up pictures from TestPictures whose colour
 * at any point can be computed, so the game's own pictures are not needed. The board surface holds
 * the board picture with a band of marble cells and their mask beneath it; the buttons have a
 * surface of their own. The tests check sizes, enlargement, cell positions and sprites cut from
 * the band, and what remains after a release or a build from empty sources.
 */
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "rules/board.h"
#include "test_pictures.h"

namespace tarko {
namespace {

using test::BoardColour;
using test::TestPictures;

// Expected results in pixels at the given scale, already multiplied.
struct SurfaceCase {
    int scale;
    QSize board;
    QSize buttons;
    int fontPixels;
};

class SurfaceSizes : public testing::TestWithParam<SurfaceCase> {};

// The cells stand side by side from the left edge, directly under the board picture: cell 3 at
// scale 2 starts at (150, 960) and is 50 pixels square.
TEST_P(SurfaceSizes, BoardSurfaceHoldsBandAndButtonsAreAtTheSameDensity) {
    const SurfaceCase& c = GetParam();
    const Pictures pictures = TestPictures(c.scale);
    EXPECT_TRUE(pictures.IsLoaded());
    EXPECT_EQ(pictures.boardSurface().size(), c.board);
    EXPECT_EQ(pictures.buttonSurface().size(), c.buttons);
    EXPECT_EQ(pictures.labelFont().pixelSize(), c.fontPixels);
    EXPECT_TRUE(pictures.labelFont().bold());
    // QFontInfo reports the font actually found, not the one asked for, so a silent fallback to
    // another family fails here.
    EXPECT_EQ(QFontInfo(pictures.labelFont()).family(), QStringLiteral("DejaVu Sans"));
    for (int cell = 0; cell <= kMaskCell; ++cell) {
        EXPECT_EQ(pictures.MarbleCell(cell),
                  QRect(25 * cell * c.scale, 480 * c.scale, 25 * c.scale, 25 * c.scale));
    }
}

// The board surface's height is 480 rows of board plus the band's 25, 505 in all, and 1010 at
// scale 2.
INSTANTIATE_TEST_SUITE_P(BothScales, SurfaceSizes,
                         testing::Values(SurfaceCase{1, {640, 505}, {102, 486}, 14},
                                         SurfaceCase{2, {1280, 1010}, {204, 972}, 28}));

// Samples a coarse grid of source pixels instead of all of them. For each one, k runs through its
// square: k % 2 is the column and k / 2 the row, so k = 3 reads (2x + 1, 2y + 1).
TEST(Pictures, ScaleTwoRepeatsEveryBoardPixelAsATwoByTwoSquare) {
    const Pictures pictures = TestPictures(2);
    const QImage& surface = pictures.boardSurface();
    for (int y = 0; y < kBoardHeight; y += 7) {
        for (int x = 0; x < kBoardWidth; x += 5) {
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(surface.pixel(2 * x + k % 2, 2 * y + k / 2), BoardColour(x, y))
                    << x << "," << y;
            }
        }
    }
}

TEST(Pictures, MarbleCellsLieInTheBandEnlarged) {
    for (int scale : {1, 2}) {
        const Pictures pictures = TestPictures(scale);
        for (int cell = 0; cell < kMarbleColourCount; ++cell) {
            const QRect r = pictures.MarbleCell(cell);
            // The cell's centre is marble, its corner black, the mask's corner white.
            EXPECT_EQ(pictures.boardSurface().pixel(r.center()), test::MarbleColour(cell));
            EXPECT_EQ(pictures.boardSurface().pixel(r.topLeft()), 0xff000000u);
        }
        // The mask is the reverse of a marble cell: white around the disc and black on it.
        const QRect mask = pictures.MarbleCell(kMaskCell);
        EXPECT_EQ(pictures.boardSurface().pixel(mask.topLeft()), 0xffffffffu);
        EXPECT_EQ(pictures.boardSurface().pixel(mask.center()), 0xff000000u);
    }
}

TEST(Pictures, ReleaseGivesEverythingBack) {
    Pictures pictures = TestPictures(2);
    pictures.ReleasePictures();
    EXPECT_FALSE(pictures.IsLoaded());
    EXPECT_TRUE(pictures.boardSurface().isNull());
    EXPECT_TRUE(pictures.buttonSurface().isNull());
}

// Default sources hold no pictures, yet Build must still give full-sized surfaces. The sampled
// point is the middle of the 1280 x 960 board part.
TEST(Pictures, MissingPicturesLeaveBlackSurfacesOfTheRightSize) {
    Pictures pictures;
    pictures.Build(PictureSources{}, 2);
    EXPECT_EQ(pictures.boardSurface().size(), QSize(1280, 1010));
    EXPECT_EQ(pictures.boardSurface().pixel(640, 480), 0xff000000u);
    EXPECT_EQ(pictures.buttonSurface().size(), QSize(204, 972));
}

// Dividing by the scale leads each sprite pixel back to its source pixel: columns 30 and 31 at
// scale 2 both ask OnDisc about column 15. Off the disc the whole value must be 0, alpha included,
// not opaque black as in the band.
TEST(Pictures, MarbleSpriteIsTransparentExactlyOffTheDisc) {
    for (int scale : {1, 2}) {
        const Pictures pictures = TestPictures(scale);
        const QImage sprite = pictures.MarbleSprite(3, 25 * scale);
        ASSERT_EQ(sprite.size(), QSize(25 * scale, 25 * scale));
        for (int y = 0; y < sprite.height(); ++y) {
            for (int x = 0; x < sprite.width(); ++x) {
                const QRgb expected =
                    test::OnDisc(x / scale, y / scale) ? test::MarbleColour(3) : 0u;
                ASSERT_EQ(sprite.pixel(x, y), expected) << scale << ": " << x << "," << y;
            }
        }
        // The requested edge decides the sprite's size, not the scale: at scale 2 this asks for
        // half the cell's size.
        EXPECT_EQ(pictures.MarbleSprite(3, 25).size(), QSize(25, 25));
    }
}

// Black beside white is the sharpest test of smoothing, which would put greys in columns 1 and 2.
// The single source row must also appear twice.
TEST(Enlarge, RepeatsPixelsWithoutSmoothing) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, 0xff000000);
    source.setPixel(1, 0, 0xffffffff);
    const QImage big = Enlarge(source, 2);
    ASSERT_EQ(big.size(), QSize(4, 2));
    const QRgb expected[4] = {0xff000000, 0xff000000, 0xffffffff, 0xffffffff};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(big.pixel(x, y), expected[x]);
        }
    }
}

}  // namespace
}  // namespace tarko
