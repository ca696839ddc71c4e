// The 2x pictures: twice the 1x geometry, drawn anew at that density rather than enlarged.
#include <gtest/gtest.h>

#include <QImage>

#include "generated_files.h"
#include "rules/board.h"

namespace tarko::assets_test {
namespace {

const char* const kPairs[] = {"157", "158", "159", "143", "129", "147", "153"};

QString OneX(const char* id) {
    return QStringLiteral("pictures/%1.bmp").arg(id);
}

QString TwoX(const char* id) {
    return QStringLiteral("pictures/2x/%1.bmp").arg(id);
}

// The share of 2 x 2 blocks (at even offsets) whose four pixels are one colour.
double UniformBlockShare(const QImage& image, const QRect& area) {
    int uniform = 0;
    int blocks = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uniform += p == image.pixel(x + 1, y) && p == image.pixel(x, y + 1) &&
                       p == image.pixel(x + 1, y + 1);
            ++blocks;
        }
    }
    return static_cast<double>(uniform) / blocks;
}

TEST(DoubleDensity, EachPictureIsTwiceItsOneXSize) {
    for (const char* id : kPairs) {
        SCOPED_TRACE(id);
        const QImage one = LoadRgb(OneX(id));
        const QImage two = LoadRgb(TwoX(id));
        ASSERT_FALSE(one.isNull());
        ASSERT_FALSE(two.isNull());
        EXPECT_EQ(two.size(), one.size() * 2);
    }
}

TEST(DoubleDensity, BoardsAndLettersAreDrawnAnewNotDoubled) {
    struct Row {
        const char* id;
        QRect area;       // in 2x pixels
        int mixedBlocks;  // at least this many 2 x 2 blocks hold more than one colour
    };
    // The grain of each board, the raised title, and the captions of two button strips (whose
    // flat faces are one colour anyway: only the letters' edges count there).
    const Row rows[] = {
        {"157", {400, 600, 300, 200}, 5000}, {"158", {400, 600, 300, 200}, 5000},
        {"159", {400, 600, 300, 200}, 5000}, {"157", {16, 10, 356, 116}, 5000},
        {"129", {0, 0, 204, 84}, 150},       {"153", {0, 672, 204, 104}, 150},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const QImage two = LoadRgb(TwoX(row.id));
        const int blocks = (row.area.width() / 2) * (row.area.height() / 2);
        const double mixed = (1.0 - UniformBlockShare(two, row.area)) * blocks;
        // Pixel doubling would leave every block of one colour.
        EXPECT_GE(mixed, row.mixedBlocks);
    }
}

TEST(DoubleDensity, HolesAndMarblesStandWhereTheLayoutPutsThemTwice) {
    const BoardLayout layout = MakeLayout(1);
    for (const char* id : {"157", "158", "159"}) {
        SCOPED_TRACE(id);
        const QImage one = LoadRgb(OneX(id));
        const QImage two = LoadRgb(TwoX(id));
        for (const Rect& hole : layout.holes) {
            // A hole's floor is dark at its middle at both densities, and the board around it is
            // not.
            const QPoint middle(hole.left + kHoleSize / 2, hole.top + kHoleSize / 2);
            const int floor1 = qGray(one.pixel(middle));
            const int floor2 = qGray(two.pixel(middle * 2 + QPoint(1, 1)));
            EXPECT_LT(floor2, 80);
            EXPECT_NEAR(floor2, floor1, 40);
            EXPECT_GT(qGray(two.pixel(QPoint(hole.left, hole.top) * 2)), floor2 + 30);
        }
    }
    // The mask's disc covers four times the 1x disc's 517 pixels, give or take its rim.
    const QImage strip = LoadRgb(TwoX("143"));
    int disc = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 300; x < 350; ++x) {
            disc += (strip.pixel(x, y) & RGB_MASK) == 0;
        }
    }
    EXPECT_NEAR(disc, 4 * 517, 60);
}

}  // namespace
}  // namespace tarko::assets_test
