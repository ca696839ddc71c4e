// The screens as the window meets them: Wayland's platform names, and the board sizes the options
// offer on screens of given sizes.
#include "app/screens.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "app/options_dialog.h"
#include "app_fixture.h"

namespace tarko {
namespace {

// Checks IsWaylandPlatform against a table of names, then SizeMisfit, whose empty answer means
// that the window fits and whose text otherwise gives the reason. kSizeRows feeds both the direct
// checks of SizeMisfit and the test of the options dialog, so the function and the radio buttons
// are held to the same expectations. The scaled cases also pass a pixel ratio and compare the
// whole sentence.
TEST(ScreensTest, EveryWaylandPlatformNameIsWayland) {
    struct Row {
        const char* name;
        bool wayland;
    };
    const Row rows[] = {
        {"wayland", true},      {"wayland-egl", true},
        {"wayland-brcm", true}, {"wayland-xcomposite-egl", true},
        {"xcb", false},         {"offscreen", false},
        {"eglfs", false},       {"", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsWaylandPlatform(QString::fromLatin1(row.name)), row.wayland) << row.name;
    }
}

// The screens' free areas in Qt's logical pixels: a 2560 x 1600 screen at 200 % is 1280 x 800.
struct SizeRow {
    const char* what;
    QSize available;
    bool smallFits;
    bool largeFits;
};
// The limit is inclusive: 1280 x 960 takes the large window and 1280 x 959 does not. 1366 x 768 is
// wide enough but 192 rows too low, so one side alone can rule a size out.
const SizeRow kSizeRows[] = {
    {"2560 x 1600 at 200 %", {1280, 800}, true, false},
    {"1366 x 768 at 100 %", {1366, 768}, true, false},
    {"1920 x 1080 less a panel", {1920, 1040}, true, true},
    {"exactly the large window", {1280, 960}, true, true},
    {"one row short of it", {1280, 959}, true, false},
    {"smaller than the small window", {639, 600}, false, false},
};

TEST(ScreensTest, ASizeMisfitsWhenItsWindowIsWiderOrTaller) {
    for (const SizeRow& row : kSizeRows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(SizeMisfit(1, row.available).isEmpty(), row.smallFits);
        EXPECT_EQ(SizeMisfit(2, row.available).isEmpty(), row.largeFits);
    }
    EXPECT_EQ(SizeMisfit(2, {1280, 800}),
              "The 1280 x 960 window does not fit on this screen, which has 1280 x 800 free.");
}

// On a scaled screen the room is told in the screen's own pixels, as its owner knows them.
TEST(ScreensTest, AScaledScreensRoomIsToldInItsOwnPixels) {
    struct Row {
        QSize available;
        double ratio;
        const char* said;
    };
    // Both sizes are multiplied by the ratio: at 1.5 the window's 1280 x 960 becomes 1920 x 1440
    // and the free 1600 x 900 becomes 2400 x 1350, which is 90 rows too few.
    const Row rows[] = {
        {{1280, 800},
         2.0,
         "The 1280 x 960 window takes 2560 x 1920 pixels on this screen, scaled to 200 %, which "
         "has 2560 x 1600 free."},
        {{1600, 900},
         1.5,
         "The 1280 x 960 window takes 1920 x 1440 pixels on this screen, scaled to 150 %, which "
         "has 2400 x 1350 free."},
        {{1536, 824},
         1.25,
         "The 1280 x 960 window takes 1600 x 1200 pixels on this screen, scaled to 125 %, which "
         "has 1920 x 1030 free."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SizeMisfit(2, row.available, row.ratio), row.said);
        EXPECT_TRUE(SizeMisfit(1, row.available, row.ratio).isEmpty());
    }
}

class SizeChoiceTest : public testing::AppTest {};

TEST_F(SizeChoiceTest, ASizeThatDoesNotFitIsDisabledWithTheReason) {
    Open();
    for (const SizeRow& row : kSizeRows) {
        SCOPED_TRACE(row.what);
        // A new dialog for each row keeps the limits of one screen from carrying over to the next.
        CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
        dialog.LimitSizes(row.available);
        const std::pair<int, bool> sizes[] = {{kSmallBoardId, row.smallFits},
                                              {kLargeBoardId, row.largeFits}};
        for (const auto& [id, fits] : sizes) {
            const QWidget* radio = dialog.control(id);
            EXPECT_EQ(radio->isEnabled(), fits) << id;
            // The control id becomes the size number SizeMisfit expects: kSmallBoardId gives 1,
            // and kLargeBoardId must be the next id to give 2.
            EXPECT_EQ(radio->toolTip(), SizeMisfit(id - kSmallBoardId + 1, row.available)) << id;
            EXPECT_EQ(radio->toolTip().isEmpty(), fits) << id;
        }
    }
}

}  // namespace
}  // namespace tarko
