// A stored board size whose window does not fit the screen: this run uses 640 x 480, the store
// keeps the stored size, and an OK in the options that leaves the size alone keeps it too.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tarko::testing {
namespace {

class ScreenFitTest : public GameTest {};

TEST_F(ScreenFitTest, TheStoredSizeIsUsedOnlyWhereItsWindowFits) {
    struct Row {
        const char* what;
        int stored;
        Rect area;
        int used;
    };
    const Row rows[] = {
        {"large on a 1366 x 768 laptop", 2, {0, 0, 1366, 768}, 1},
        {"large on 2560 x 1600 at 200 %", 2, {0, 0, 1280, 800}, 1},
        {"large on a screen one row short", 2, {0, 0, 1280, 959}, 1},
        {"large on a screen just large enough, not at the origin", 2, {1366, 40, 2646, 1000}, 2},
        {"large on a 1920 x 1080 screen", 2, {0, 0, 1920, 1080}, 2},
        {"small on a screen smaller still", 1, {0, 0, 600, 400}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Remake({.scale = row.stored});
        game->FitSizeToScreen(row.area);
        EXPECT_EQ(state().settings.scale, row.used);
        EXPECT_EQ(Hole(kCenterHole), MakeLayout(row.used).holes[kCenterHole]);
        EXPECT_EQ(game->storedScale(), row.used == row.stored ? 0 : row.stored);
        EXPECT_EQ(store.values["tarko/bsize"], std::to_string(row.stored));
    }
}

TEST_F(ScreenFitTest, OkWithTheSizeLeftAloneKeepsTheStoredSize) {
    Remake({.scale = 2});
    game->FitSizeToScreen({0, 0, 1366, 768});
    tarko::Options options = game->CurrentOptions();
    options.settings.playerName[0] = "Ada";
    game->ApplyOptions(options);
    EXPECT_EQ(store.values["tarko/bsize"], "2");
    EXPECT_EQ(store.values["tarko/name1"], "Ada");
    EXPECT_EQ(state().settings.scale, 1);
    EXPECT_TRUE(host.Calls(Call::ChangeBoardLook).empty());

    // On a larger screen the person picks the large size: it is used and stored, and a later OK
    // writes what is in use.
    options = game->CurrentOptions();
    options.settings.scale = 2;
    game->ApplyOptions(options);
    EXPECT_EQ(state().settings.scale, 2);
    EXPECT_EQ(game->storedScale(), 0);
    options.settings.scale = 1;
    game->ApplyOptions(options);
    EXPECT_EQ(store.values["tarko/bsize"], "1");
}

}  // namespace
}  // namespace tarko::testing
