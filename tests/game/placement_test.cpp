// Placing the window among screens: which screen a point is on, centring, keeping within.
#include "game/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarko {
namespace {

// A laptop at the origin with an external primary screen to its right, top aligned.
const std::vector<Rect> kPair{{0, 0, 1366, 768}, {1366, 0, 3286, 1080}};

// Right and bottom edges are exclusive: x 1365 still belongs to the left screen, 1366 already to
// the right one. A point on neither screen goes to the closer one.
TEST(PlacementTest, ThePointPicksItsScreenOrTheNearest) {
    struct Row {
        const char* what;
        Point point;
        Rect expected;
    };
    // The two points below the left screen differ in distance: (1000, 800) is about 32 pixels
    // under it but 366 from the right screen, while (1360, 1079) is over 300 under it and only 6
    // from the right one.
    const Row rows[] = {
        {"on the left screen", {10, 10}, kPair[0]},
        {"on the last column of the left screen", {1365, 700}, kPair[0]},
        {"on the first column of the right screen", {1366, 700}, kPair[1]},
        {"below the shorter left screen", {1000, 800}, kPair[0]},
        {"below the left screen but nearer the right", {1360, 1079}, kPair[1]},
        {"far left of both", {-5000, 100}, kPair[0]},
        {"far right of both", {9000, 100}, kPair[1]},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ScreenUnder(kPair, row.point), row.expected);
    }
    // With no screens there is no nearest one, and the result is a default Rect.
    EXPECT_EQ(ScreenUnder({}, Point{1, 1}), Rect{});
}

TEST(PlacementTest, CentringUsesTheScreensPositionAndIntegerHalves) {
    struct Row {
        const char* what;
        Rect area;
        std::int32_t width, height;
        Rect expected;
    };
    // The offset is half the spare room added to the area's own corner: 1366 + (1920 - 640) / 2 =
    // 2006. An odd remainder loses its half, 383 / 2 = 191, and a window too tall gets a negative
    // offset, (768 - 960) / 2 = -96.
    const Row rows[] = {
        {"at the origin", {0, 0, 1024, 768}, 640, 480, {192, 144, 832, 624}},
        {"odd sizes round down", {0, 0, 1023, 767}, 640, 480, {191, 143, 831, 623}},
        {"a primary screen right of the origin", kPair[1], 640, 480, {2006, 300, 2646, 780}},
        {"a screen left of and above the origin",
         {-1920, -1080, 0, 0},
         1280,
         960,
         {-1600, -1020, -320, -60}},
        {"a window larger than the screen", {0, 0, 1366, 768}, 1280, 960, {43, -96, 1323, 864}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CentredIn(row.area, row.width, row.height), row.expected);
    }
}

TEST(PlacementTest, KeepingWithinMovesOnlyAsFarAsItTakes) {
    struct Row {
        const char* what;
        Rect window;
        Rect area;
        Rect expected;
    };
    // A left edge other than 0 shows that the limits come from the area, not from the origin.
    const Rect area{1366, 0, 3286, 1080};
    // The size never changes: a right edge 354 too far moves the left from 3000 to 2646. When the
    // height cannot fit, the top wins and the bottom hangs over, 960 against 800.
    const Row rows[] = {
        {"already within", {1500, 100, 2140, 580}, area, {1500, 100, 2140, 580}},
        {"past the left edge", {1000, 100, 1640, 580}, area, {1366, 100, 2006, 580}},
        {"past the right edge", {3000, 100, 3640, 580}, area, {2646, 100, 3286, 580}},
        {"above the top", {1500, -50, 2140, 430}, area, {1500, 0, 2140, 480}},
        {"past the bottom", {1500, 900, 2140, 1380}, area, {1500, 600, 2140, 1080}},
        {"larger than the area sticks to its top left",
         {-50, -50, 1230, 910},
         {0, 0, 1280, 800},
         {0, 0, 1280, 960}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(KeptWithin(row.window, row.area), row.expected);
    }
}

}  // namespace
}  // namespace tarko
