// The main window on the offscreen platform: what its first paint shows, its buttons, immediate
// drawing against a full repaint, and a change of board size.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "../ui/game_scene.h"
#include "app/clock.h"
#include "app/options_dialog.h"
#include "app/picture_button.h"
#include "app_fixture.h"
#include "ui/board_painter.h"
#include "ui/buttons.h"
#include "ui/labels.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

QImage Shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint HoleCentre(const Rect& hole) {
    return QPoint((hole.left + hole.right) / 2, (hole.top + hole.bottom) / 2);
}

// The pixel at the centre of marble cell `cell` in the board surface.
QRgb MarbleCentre(const Pictures& pictures, int cell) {
    return pictures.boardSurface().pixel(pictures.MarbleCell(cell).center());
}

class MainWindowTest : public AppTest {};

// The options, with the large board chosen and OK pressed.
void ChooseLargeBoard(CTarkoDlg& window) {
    const auto pending = WhenModal([](QWidget* modal) {
        auto* dialog = dynamic_cast<CSetDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(static_cast<QAbstractButton*>(dialog->control(kLargeBoardId)),
                          Qt::LeftButton);
        dialog->accept();
    });
    window.Command(kOptionsId);
}

TEST_F(MainWindowTest, FirstPaintShowsTheWelcomeDisplay) {
    Open();
    const QImage shot = Shot(window());
    const Pictures& pictures = window().pictures();
    const BoardLayout& layout = state().board.layout;
    ASSERT_EQ(shot.size(), QSize(640, 480));
    ASSERT_NE(MarbleCentre(pictures, 0), MarbleCentre(pictures, 1)) << "no pictures loaded";
    // The welcome display: every track, center and home hole cycles through the six colours.
    for (int n = kFirstTrackHole; n < kHoleCount; ++n) {
        EXPECT_EQ(shot.pixel(HoleCentre(layout.holes[n])), MarbleCentre(pictures, (n - 15) % 6))
            << "hole " << n;
    }
    // The start areas show the marbles of the table, in their seats' colours.
    for (int m = 0; m < kMarbleCount; ++m) {
        EXPECT_EQ(shot.pixel(HoleCentre(layout.holes[m])), MarbleCentre(pictures, m / 4))
            << "marble " << m;
    }
    // The five plates, and the welcome text on the status line.
    const QRgb plate = pictures.buttonSurface().pixel(1, 461);
    const Labels labels = MakeLabels(state());
    for (const Label& label : labels) {
        EXPECT_EQ(shot.pixel(label.plateRect.left + 1, label.plateRect.top + 1), plate);
    }
    EXPECT_EQ(labels[kStatusLine].text, "Welcome to Tarko");
    // Board pixels away from everything are the board picture's own.
    EXPECT_EQ(shot.pixel(5, 470), pictures.boardSurface().pixel(5, 470));
    EXPECT_EQ(shot.pixel(630, 470), pictures.boardSurface().pixel(630, 470));
}

TEST_F(MainWindowTest, ButtonsStandAtTheirPlacesWithRollDieDisabled) {
    Open();
    const QImage shot = Shot(window());
    const QImage& faces = window().pictures().buttonSurface();
    for (int id : kButtonIds) {
        const Rect r = ButtonRect(id, 1);
        EXPECT_EQ(window().button(id)->geometry(),
                  QRect(r.left, r.top, r.right - r.left, r.bottom - r.top))
            << id;
        const QPoint inside(3, 3);
        EXPECT_EQ(shot.pixel(QPoint(r.left, r.top) + inside),
                  faces.pixel(ButtonFaceSource(id, false).topLeft() + inside))
            << id;
        EXPECT_EQ(window().button(id)->isEnabled(), id != kRollDieId) << id;
    }
    // The disabled Roll Die button still shows the start value's die (a 6: no centre pip).
    const Rect rollDie = ButtonRect(kRollDieId, 1);
    EXPECT_EQ(shot.pixel(rollDie.left + 26, rollDie.top + 26), qRgb(255, 0, 0));
}

TEST_F(MainWindowTest, WindowIsBorderlessTitledAndCentred) {
    Open();
    EXPECT_TRUE(window().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window().windowTitle(), "Tarko");
    EXPECT_FALSE(window().windowIcon().isNull());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const Rect r = CentredWindowRect(screen.width(), screen.height(), 1);
    EXPECT_EQ(window().geometry(), QRect(r.left, r.top, 640, 480));
}

TEST_F(MainWindowTest, StatusTextDrawnAtOnceMatchesAFullRepaint) {
    Open();
    const QImage before = Shot(window());
    state().statusText = "Ozzo's turn.";
    window().ShowStatusText(state().statusText);
    const QImage immediate = Shot(window());
    window().RepaintAll();
    const QImage full = Shot(window());
    EXPECT_EQ(immediate, full);
    const Rect status = MakeLabels(state())[kStatusLine].textRect;
    const QRect area(status.left, status.top, status.right - status.left,
                     status.bottom - status.top);
    EXPECT_NE(immediate.copy(area), before.copy(area));
}

TEST_F(MainWindowTest, MarbleRedrawnAtOnceMatchesAFullRepaint) {
    Open();
    state().welcomeShown = 0;
    window().RepaintAll();
    Marble& marble = state().board.marbles[0];
    const Rect previous = marble.hole;
    marble.hole = state().board.layout.holes[30];
    window().RedrawMarbleArea(0, previous);
    const QImage immediate = Shot(window());
    window().RepaintAll();
    EXPECT_EQ(immediate, Shot(window()));
}

TEST_F(MainWindowTest, SizeChangeRecentresAndKeepsMarblesOnTheirHoles) {
    Open();
    window().game().OnNewGame();
    state().board.marbles[0].hole = state().board.layout.holes[30];
    const int seat = state().currentSeat;
    ChooseLargeBoard(window());

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const Rect r = CentredWindowRect(screen.width(), screen.height(), 2);
    EXPECT_EQ(window().geometry(), QRect(r.left, r.top, 1280, 960));
    for (int id : kButtonIds) {
        const Rect b = ButtonRect(id, 2);
        EXPECT_EQ(window().button(id)->geometry(),
                  QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));
    }
    EXPECT_EQ(HoleNumberOf(state().board.layout, state().board.marbles[0].hole), 30);
    EXPECT_EQ(HoleNumberOf(state().board.layout, state().board.marbles[5].hole), 5);
    EXPECT_EQ(state().currentSeat, seat);
    EXPECT_EQ(state().gameInProgress, 1);
    const QImage shot = Shot(window());
    EXPECT_EQ(shot.size(), QSize(1280, 960));
    // The marble's own pixel at the hole's centre: the 2x marble is not a doubled one.
    const Rect& hole = state().board.marbles[0].hole;
    const QPoint offset = HoleCentre(hole) - QPoint(hole.left, hole.top);
    const Pictures& pictures = window().pictures();
    EXPECT_EQ(shot.pixel(HoleCentre(hole)),
              pictures.boardSurface().pixel(
                  pictures.MarbleCell(state().board.marbles[0].colour).topLeft() + offset));
    EXPECT_EQ(file().Reopen()->GetProfileInt(kSettingsSection, "bsize", 0), 2);
}

// A clock that stands still until the test moves it.
// The accessible interface of seat label `seat`: the window's children are its widgets, then the
// labels.
QAccessibleInterface* SeatLabelAccessible(QWidget& window, int seat) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child != nullptr && child->role() == QAccessible::StaticText &&
            child->text(QAccessible::Description) == QStringLiteral("seat %1").arg(seat + 1)) {
            return child;
        }
    }
    return nullptr;
}

// Twelve wide letters on a plate: no smaller than 8 pixels per em, cut with "…" when that is still
// too wide, and the whole name in the plate's tooltip and accessible name; a short name is drawn
// whole at the label's own size with no tooltip.
TEST_F(MainWindowTest, ALongNameStaysReadableAndIsCutWithTheWholeNameInItsTooltip) {
    const QString wide = QStringLiteral("WWWWWWWWWWWW");
    for (const int marks : {0, 1}) {
        SCOPED_TRACE(marks);
        window_.reset();
        Open(QStringLiteral("[tarko]\nname1=%1\nname2=Ann\nmarks=%2\n")
                 .arg(wide)
                 .arg(marks)
                 .toUtf8());
        const Pictures& pictures = window().pictures();
        ASSERT_EQ(pictures.scale(), 1);
        const Labels& labels = window().labels();
        ASSERT_EQ(labels[0].text, wide.toStdString());
        const PlateText shown = ShownPlateText(labels[0], pictures, marks == 1 ? 0 : kNoMark);
        EXPECT_GE(shown.pixelSize, pictures.ToDevice(8));
        ASSERT_TRUE(shown.text.endsWith(QChar(0x2026))) << shown.text.toStdString();
        EXPECT_TRUE(wide.startsWith(shown.text.chopped(1)));
        EXPECT_GE(shown.text.size(), 4) << "too few letters left to read";
        EXPECT_EQ(window().PlateToolTip(ToQRect(labels[0].plateRect).center()), wide);
        QAccessibleInterface* plate = SeatLabelAccessible(window(), 0);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->text(QAccessible::Name), wide);

        const PlateText shortName = ShownPlateText(labels[1], pictures, marks == 1 ? 1 : kNoMark);
        EXPECT_EQ(shortName.text, "Ann");
        EXPECT_EQ(shortName.pixelSize, pictures.labelFont().pixelSize());
        EXPECT_EQ(window().PlateToolTip(ToQRect(labels[1].plateRect).center()), QString());
        EXPECT_EQ(window().PlateToolTip(QPoint(1, 1)), QString());
        if (const char* grab = std::getenv("TARKO_UI_GRAB_DIR")) {
            QDir().mkpath(QString::fromLocal8Bit(grab));
            Shot(window()).save(QString::fromLocal8Bit(grab) +
                                QStringLiteral("/long-name-marks%1.png").arg(marks));
        }
    }
}

class StillClock final : public Clock {
public:
    std::uint64_t SteadyMs() override { return now; }
    void Sleep(std::uint32_t milliseconds) override { now += milliseconds; }
    std::uint64_t now = 100000;
};

// Every paint of the welcome display postpones "Good Luck!" by the whole welcome time again; once
// a game has begun, paints start no timer.
TEST(MainWindowWelcome, APaintDuringTheWelcomeDisplayRestartsItsTimer) {
    testing::SettingsFile file;
    auto store = file.Reopen();
    CTarkoDlg window(*store);
    StillClock clock;
    window.pacer().SetClock(clock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int paint = 0; paint < 2; ++paint) {
        clock.now += 1000;
        window.repaint();
        EXPECT_TRUE(window.pacer().IsPending(TimerId::Welcome)) << paint;
        EXPECT_EQ(window.pacer().DeadlineOf(TimerId::Welcome), clock.now + kWelcomeMs) << paint;
    }
    window.game().OnNewGame();
    const std::uint32_t rollDeadline = window.pacer().DeadlineOf(TimerId::Roll);
    const std::uint32_t turnDeadline = window.pacer().DeadlineOf(TimerId::Turn);
    clock.now += 1000;
    window.repaint();
    EXPECT_FALSE(window.pacer().IsPending(TimerId::Welcome));
    EXPECT_EQ(window.pacer().DeadlineOf(TimerId::Roll), rollDeadline);
    EXPECT_EQ(window.pacer().DeadlineOf(TimerId::Turn), turnDeadline);
    window.pacer().SetClock(SystemClock());
}

// With no game in progress (before the first game, or after one has ended) a size change sets
// the board up afresh: every marble back in its start area.
TEST_F(MainWindowTest, SizeChangeWithNoGameSetsTheBoardUpAfresh) {
    for (const bool gamePlayed : {false, true}) {
        Open();
        if (gamePlayed) {
            window().game().OnNewGame();
        }
        state().board.marbles[0].hole = state().board.layout.holes[30];
        state().gameInProgress = 0;  // the game is over
        ChooseLargeBoard(window());
        EXPECT_EQ(state().board.layout.scale, 2) << gamePlayed;
        EXPECT_EQ(HoleNumberOf(state().board.layout, state().board.marbles[0].hole), 0)
            << gamePlayed;
        EXPECT_EQ(state().board.marbles[0].hole, state().board.layout.holes[0]) << gamePlayed;
        TearDown();
    }
}

// A clock placed anywhere, whose sleeps overrun by a fixed amount, as a busy machine's do.
class OverrunClock final : public Clock {
public:
    OverrunClock(std::uint64_t start, std::uint32_t overrun) : now_(start), overrun_(overrun) {}
    std::uint64_t SteadyMs() override { return now_; }
    void Sleep(std::uint32_t milliseconds) override {
        slept_ += milliseconds;
        now_ += milliseconds + overrun_;
    }
    std::uint64_t slept() const { return slept_; }

private:
    std::uint64_t now_;
    std::uint32_t overrun_;
    std::uint64_t slept_ = 0;
};

TEST_F(MainWindowTest, WaitsEndOnTimeAcrossTheCounterWrap) {
    constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
    struct Case {
        std::uint64_t start;
        std::uint32_t wait;
        std::uint32_t overrun;
    };
    const Case cases[] = {
        {kWrap - 10, 8, 5},  // the deadline before the wrap, the sleep ending just past it
        {kWrap - 5, 20, 0},  // the deadline past the wrap
        {kWrap - 5, 20, 3},  //   the same with an overrun
        {kWrap - 1, 1, 0},   // the deadline on the wrap itself
        {1000, 600, 2},      // far from the wrap
    };
    Open();
    for (const Case& c : cases) {
        OverrunClock clock(c.start, c.overrun);
        window().pacer().SetClock(clock);
        const std::uint32_t deadline = window().pacer().TickCount() + c.wait;
        window().pacer().WaitUntil(deadline);
        EXPECT_EQ(clock.slept(), c.wait) << "start " << c.start << " overrun " << c.overrun;
        EXPECT_GE(static_cast<std::int32_t>(window().pacer().TickCount() - deadline), 0);
        window().pacer().SetClock(SystemClock());
    }
}

}  // namespace
}  // namespace tarko
