// A win through the real window: a click on the last marble, the win message box with the
// name as plain text, and both answers.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/game_record.h"

#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

struct WinCase {
    QMessageBox::StandardButton answer;
    int gameInProgress;
    const char* status;
};

class Win : public AppTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(Win, IsAnnouncedAndAnswered) {
    Open("[tarko]\nname1=<b>Ann</b>\n");
    window().game().OnNewGame();
    // Seat 0 has three marbles home and the fourth one step before its home row, with a 1.
    const SeatLandmarks& seat0 = LandmarksOf(0);
    const BoardLayout& layout = state().board.layout;
    MarbleTable& marbles = state().board.marbles;
    marbles[0].hole = layout.holes[seat0.homeEntrance];
    for (int m = 1; m < 4; ++m) {
        marbles[m].hole = layout.holes[seat0.firstHomeHole + m];
    }
    state().dieValue = 1;
    state().awaitingPick = 1;
    window().EnableRollDie(false);
    window().RepaintAll();

    QString text;
    QString caption;
    Qt::TextFormat format = Qt::AutoText;
    const auto pending = WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        caption = box->windowTitle();
        format = box->textFormat();
        box->button(GetParam().answer)->click();
    });
    const Rect& hole = marbles[0].hole;
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      QPoint((hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2));

    EXPECT_EQ(text, "<b>Ann</b> wins!! Great game!!!\nPlay another game?");
    EXPECT_EQ(caption, "tarko");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(state().gameInProgress, GetParam().gameInProgress);
    EXPECT_EQ(state().statusText, GetParam().status);
}

// The game that New Game abandons and the game that is won each become a row of the record once
// the window has written it, on its own thread.
TEST_F(AppTest, AnAbandonedGameAndAWonGameAreRecorded) {
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("records.sqlite"));
    Open("[tarko]\nname1=Ann\nnump=2\n", {}, record);
    window().game().OnNewGame();
    {
        const auto pending = WhenModal([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Yes)->click();  // "Quit this game?"
        });
        window().game().OnNewGame();
    }
    ASSERT_EQ(state().gameInProgress, 1);
    const SeatLandmarks& seat0 = LandmarksOf(0);
    const BoardLayout& layout = state().board.layout;
    MarbleTable& marbles = state().board.marbles;
    marbles[0].hole = layout.holes[seat0.homeEntrance];
    for (int m = 1; m < 4; ++m) {
        marbles[m].hole = layout.holes[seat0.firstHomeHole + m];
    }
    state().currentSeat = 0;
    state().dieValue = 1;
    state().awaitingPick = 1;
    window().EnableRollDie(false);
    window().RepaintAll();
    {
        const auto pending = WhenModal([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::No)->click();  // "Play another game?"
        });
        const Rect& hole = marbles[0].hole;
        QTest::mouseClick(&window(), Qt::LeftButton, {},
                          QPoint((hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2));
    }
    TearDown();  // the window's writer finishes what it was given

    GameRecord read(record);
    ASSERT_TRUE(read.Open().ready);
    const auto stats = read.Statistics();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->abandoned, 1);
    EXPECT_EQ(stats->finished, 1);
    ASSERT_FALSE(stats->players.empty());
    for (const auto& player : stats->players) {
        EXPECT_EQ(player.games, 1) << player.name.toStdString();
        EXPECT_EQ(player.wins, player.name == "Ann" ? 1 : 0) << player.name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Win,
                         ::testing::Values(WinCase{QMessageBox::No, 0, "Game Over"},
                                           WinCase{QMessageBox::Yes, 1, "Ozzo's turn."}));

}  // namespace
}  // namespace tarko
