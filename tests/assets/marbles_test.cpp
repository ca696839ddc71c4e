// The marble strip: the mask rule the transparent drawing depends on, and the marbles' shading.
#include <gtest/gtest.h>
#include <QImage>

#include "generated_files.h"

namespace tarko::assets_test {
namespace {

// Seven square cells stand side by side, making the strip 7 * 25 = 175 pixels wide and 25 high.
constexpr int kCell = 25;
// Cells 0 to 5 hold the marbles and cell 6 the mask, so this index also serves as the number of
// marbles in the loops below.
constexpr int kMaskCell = 6;
// Pixels of a 32-bit RGB image read back with alpha 0xFF, so the constants need it to compare
// equal.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

class MarbleStrip : public testing::Test {
protected:
    void SetUp() override {
        strip_ = LoadRgb("pictures/143.bmp");
        // Being fatal, this keeps the tests from reading pixels outside a strip of the wrong size.
        ASSERT_EQ(strip_.size(), QSize(7 * kCell, kCell));
    }
    QRgb Cell(int cell, int x, int y) const { return strip_.pixel(cell * kCell + x, y); }
    bool OnDisc(int x, int y) const { return Cell(kMaskCell, x, y) == kBlack; }

    QImage strip_;
};

// The numbers account for the whole cell: 517 + 4 * 27 = 625 = 25 * 25.
TEST_F(MarbleStrip, MaskIsBlackOn517PixelsAndWhiteOn27InEachCorner) {
    int disc = 0;
    int corners[2][2] = {};
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            const QRgb m = Cell(kMaskCell, x, y);
            ASSERT_TRUE(m == kBlack || m == kWhite) << x << "," << y;
            if (m == kBlack) {
                ++disc;
            } else {
                ASSERT_NE(x, 12);  // the middle row and column are all disc
                ASSERT_NE(y, 12);
                // With row and column 12 ruled out, each white pixel belongs to one corner: (24,
                // 0) counts in corners[0][1], the upper right.
                ++corners[y > 12][x > 12];
            }
        }
    }
    EXPECT_EQ(disc, 517);
    for (const auto& row : corners) {
        for (int count : row) {
            EXPECT_EQ(count, 27);
        }
    }
}

TEST_F(MarbleStrip, MaskIsRoundAndSymmetric) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            EXPECT_EQ(OnDisc(x, y), OnDisc(kCell - 1 - x, y));
            EXPECT_EQ(OnDisc(x, y), OnDisc(x, kCell - 1 - y));
            // Swapping x and y mirrors the disc in its diagonal; with the two flips above, that
            // covers all eight symmetries of the square.
            EXPECT_EQ(OnDisc(x, y), OnDisc(y, x));
        }
    }
}

TEST_F(MarbleStrip, MarblesArePureBlackOffTheDiscAndPaintedOnIt) {
    for (int cell = 0; cell < kMaskCell; ++cell) {
        SCOPED_TRACE(cell);
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                if (OnDisc(x, y)) {
                    // One channel above zero is enough, so a marble may be very dark at its rim
                    // but not pure black.
                    EXPECT_NE(Cell(cell, x, y), kBlack) << x << "," << y;
                } else {
                    EXPECT_EQ(Cell(cell, x, y), kBlack) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(MarbleStrip, EachMarbleIsLitFromTheUpperLeft) {
    for (int cell = 0; cell < kMaskCell; ++cell) {
        SCOPED_TRACE(cell);
        int brightest = -1;
        QPoint at;
        double upperLeft = 0;
        double lowerRight = 0;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                const int v = qGray(Cell(cell, x, y));
                // A strict comparison keeps the first of equally bright pixels, in row order.
                if (v > brightest) {
                    brightest = v;
                    at = QPoint(x, y);
                }
                // The bands lie equally far from the diagonal x + y = 24 (20 = 24 - 4, 28 = 24 +
                // 4). As the disc is symmetric, both hold the same number of pixels, so plain sums
                // can be compared without averaging.
                if (OnDisc(x, y) && x + y < 20) {
                    upperLeft += v;
                } else if (OnDisc(x, y) && x + y > 28) {
                    lowerRight += v;
                }
            }
        }
        EXPECT_LT(at.x(), 12);
        EXPECT_LT(at.y(), 12);
        EXPECT_GT(upperLeft, lowerRight);
    }
}

TEST_F(MarbleStrip, TheSixMarblesHaveDistinctColours) {
    // Compare the marbles at a point of plain body colour, below and right of the highlight.
    for (int a = 0; a < kMaskCell; ++a) {
        // Starting at a + 1 compares each of the 15 pairs once and no marble with itself.
        for (int b = a + 1; b < kMaskCell; ++b) {
            const QColor ca(Cell(a, 11, 13));
            const QColor cb(Cell(b, 11, 13));
            const int distance = std::abs(ca.red() - cb.red()) + std::abs(ca.green() - cb.green()) +
                                 std::abs(ca.blue() - cb.blue());
            // The distance sums the three channel differences, so it ranges from 0 to 3 * 255 =
            // 765.
            EXPECT_GT(distance, 60) << a << " and " << b;
        }
    }
}

}  // namespace
}  // namespace tarko::assets_test
