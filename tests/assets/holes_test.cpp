// Every board has its 89 holes drilled where the layout puts them, and none elsewhere.
#include <gtest/gtest.h>
#include <QImage>

#include "generated_files.h"
#include "rules/board.h"

namespace tarko::assets_test {
namespace {

constexpr const char* kBoards[] = {"pictures/157.bmp", "pictures/158.bmp", "pictures/159.bmp"};

TEST(Holes, EachHoleIsDrilledCentredOnItsSquare) {
    const BoardLayout layout = MakeLayout(1);
    for (const char* name : kBoards) {
        SCOPED_TRACE(name);
        const QImage board = LoadRgb(name);
        ASSERT_EQ(board.size(), QSize(kBoardWidth, kBoardHeight));
        for (int n = 0; n < kHoleCount; ++n) {
            SCOPED_TRACE(n);
            const Rect& hole = layout.holes[static_cast<std::size_t>(n)];
            int darkest = 256;
            for (int y = hole.top; y < hole.bottom; ++y) {
                for (int x = hole.left; x < hole.right; ++x) {
                    darkest = std::min(darkest, qGray(board.pixel(x, y)));
                }
            }
            // The hole's floor: the darkest pixels, a round patch around the middle pixel.
            QRect floor;
            for (int y = hole.top; y < hole.bottom; ++y) {
                for (int x = hole.left; x < hole.right; ++x) {
                    if (qGray(board.pixel(x, y)) <= darkest + 3) {
                        floor |= QRect(x, y, 1, 1);
                    }
                }
            }
            const int middleX = hole.left + kHoleSize / 2;
            const int middleY = hole.top + kHoleSize / 2;
            EXPECT_EQ(floor.left() + floor.right(), 2 * middleX);
            EXPECT_EQ(floor.top() + floor.bottom(), 2 * middleY);
            EXPECT_LE(qGray(board.pixel(middleX, middleY)), darkest + 3);
            EXPECT_GE(floor.width(), 3);
            // Drilled: the middle is much darker than the surface at the square's corners.
            const int corner = std::min({qGray(board.pixel(hole.left, hole.top)),
                                         qGray(board.pixel(hole.right - 1, hole.top)),
                                         qGray(board.pixel(hole.left, hole.bottom - 1)),
                                         qGray(board.pixel(hole.right - 1, hole.bottom - 1))});
            EXPECT_LT(darkest * 2, corner);
        }
    }
}

// Where the window lays plates and buttons over the board: only open surface lies there.
struct Covered {
    const char* what;
    QRect area;
};

constexpr Covered kCovered[] = {
    {"seat label 0", {534, 335, 93, 26}},  {"seat label 1", {172, 335, 93, 26}},
    {"seat label 2", {225, 26, 93, 26}},   {"seat label 3", {481, 26, 93, 26}},
    {"status line", {224, 450, 352, 26}},  {"button column", {47, 68, 103, 351}},
    {"minimise button", {615, 5, 20, 20}},
};

TEST(Holes, NoneUnderThePlatesAndButtons) {
    for (const char* name : kBoards) {
        SCOPED_TRACE(name);
        const QImage board = LoadRgb(name);
        for (const Covered& c : kCovered) {
            SCOPED_TRACE(c.what);
            int darkest = 256;
            for (int y = c.area.top(); y <= c.area.bottom(); ++y) {
                for (int x = c.area.left(); x <= c.area.right(); ++x) {
                    darkest = std::min(darkest, qGray(board.pixel(x, y)));
                }
            }
            // A hole's walls and floor are far darker than any open surface.
            EXPECT_GT(darkest, 50);
        }
    }
}

}  // namespace
}  // namespace tarko::assets_test
