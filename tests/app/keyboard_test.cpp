// The window by keyboard: where the focus stands and what Tab, Space and Enter do, the keyboard
// pick on the board, and the window as a screen reader reads it (offscreen, through Qt's
// accessibility interfaces).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "app/accessibility.h"
#include "app/options_dialog.h"
#include "app/picture_button.h"
#include "app_fixture.h"
#include "ui/board_painter.h"

namespace tarko {
namespace {

using testing::AppTest;

class KeyboardTest : public AppTest {
protected:
    /// Presses `key` where a real key press would go: the application's focus widget.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
    }
    /// The buttons that show the focus.
    std::vector<int> FocusedButtons() const {
        std::vector<int> ids;
        for (int id : kButtonIds) {
            if (window_->button(id)->hasFocus()) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    /// Arranges a person's pick: seat 0 to move with `die`, its marbles on `holes`.
    void AwaitPick(int die, const std::array<int, kMarblesPerSeat>& holes) {
        window().Command(kNewGameId);
        GameState& s = state();
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            s.board.marbles[static_cast<std::size_t>(k)].hole = s.board.layout.holes[holes[k]];
        }
        s.dieValue = die;
        s.dieShown = 1;
        s.awaitingPick = 1;
        s.rollDieEnabled = 0;
        window().RepaintAll();
    }
    QImage Frame() { return window().frame().copy(); }
};

TEST_F(KeyboardTest, SpaceAndEnterRightAfterStartDoNothing) {
    Open();
    ASSERT_EQ(QApplication::focusWidget(), &window());  // the board, not a button
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right}) {
        Press(key);
    }
    EXPECT_EQ(state().gameInProgress, 0);
    EXPECT_EQ(state().welcomeShown, 1);
    EXPECT_FALSE(window().isMinimized());
}

TEST_F(KeyboardTest, AClickLeavesNoButtonWithTheFocus) {
    Open();
    QTest::mouseClick(window().button(kNewGameId), Qt::LeftButton);
    EXPECT_EQ(state().gameInProgress, 1);
    EXPECT_TRUE(FocusedButtons().empty());
    // A button that has the focus from Tab gives it up to the board when another is clicked.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedButtons(), std::vector<int>{kOptionsId});
    const auto pending = testing::WhenPopup([](QWidget* menu) {
        ASSERT_NE(menu, nullptr);
        menu->close();
    });
    QTest::mouseClick(window().button(kHelpId), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(FocusedButtons().empty());
    EXPECT_EQ(window().focusWidget(), &window());
}

TEST_F(KeyboardTest, TabShowsTheRingAndSpaceOrEnterPressesTheButton) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Open();
        PictureButton* newGame = window().button(kNewGameId);
        const QImage plain = newGame->grab().toImage();
        Press(Qt::Key_Tab);
        ASSERT_EQ(FocusedButtons(), std::vector<int>{kNewGameId});
        const QImage ringed = newGame->grab().toImage();
        // The ring runs inside the edge; the face's middle stays as it was.
        const QPoint edge(newGame->width() / 2, 4);
        const QPoint middle(newGame->width() / 2, newGame->height() / 2);
        EXPECT_NE(ringed.pixel(edge), plain.pixel(edge));
        EXPECT_EQ(ringed.pixel(middle), plain.pixel(middle));
        Press(key);
        QTest::qWait(50);
        EXPECT_EQ(state().gameInProgress, 1);
        TearDown();
    }
}

TEST_F(KeyboardTest, ADisabledRollDieHandsTheFocusToTheBoard) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\n");
    window().Command(kNewGameId);
    ASSERT_TRUE(window().button(kRollDieId)->isEnabled());
    window().button(kRollDieId)->setFocus(Qt::TabFocusReason);
    window().EnableRollDie(false);
    EXPECT_TRUE(FocusedButtons().empty());
    EXPECT_EQ(QApplication::focusWidget(), &window());
}

TEST_F(KeyboardTest, TheKeysOfferAMarbleWithARingAndMoveIt) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\n");
    AwaitPick(1, {30, 1, 2, 3});
    const QImage before = Frame();
    const Rect marble = state().board.layout.holes[30];
    const Rect target = state().board.layout.holes[31];
    ASSERT_EQ(window().game().PickCandidates(), (std::vector<int>{0, 1}));
    ASSERT_EQ(state().pickHighlight, kNoMarble);
    Press(Qt::Key_Right);
    EXPECT_EQ(state().pickHighlight, 0);
    EXPECT_EQ(state().pickTargetHole, 31);
    const QImage offered = Frame();
    // The ring just outside the marble's square, the mark inside its destination's.
    const QPoint ring(marble.left - 1, (marble.top + marble.bottom) / 2);
    const QPoint mark(target.left + 2, (target.top + target.bottom) / 2);
    EXPECT_NE(offered.pixel(ring), before.pixel(ring));
    EXPECT_NE(offered.pixel(mark), before.pixel(mark));
    // Tab inside the board goes on to the waiting marble, then leaves it for the first button.
    Press(Qt::Key_Tab);
    EXPECT_EQ(state().pickHighlight, 1);
    EXPECT_EQ(QApplication::focusWidget(), &window());
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedButtons(), std::vector<int>{kNewGameId});
    EXPECT_EQ(state().pickHighlight, 1);
    // Left still offers, from any focus; Enter on a button would press the button, so back to
    // the board for it.
    Press(Qt::Key_Left);
    EXPECT_EQ(state().pickHighlight, 0);
    Press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), &window());
    Press(Qt::Key_Return);
    EXPECT_EQ(state().board.marbles[0].hole, target);
    EXPECT_EQ(state().pickHighlight, kNoMarble);
    EXPECT_EQ(Frame().pixel(ring), before.pixel(ring));  // no ring left behind
}

// Tab, Enter starts a game; a marble offered by key then moves with Enter: the New Game button
// pressed by key has not kept the focus, so Enter never asks "Quit this game?".
TEST_F(KeyboardTest, EnterAfterAButtonPressedByKeyActsOnTheBoard) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\n");
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedButtons(), std::vector<int>{kNewGameId});
    Press(Qt::Key_Return);
    ASSERT_EQ(state().gameInProgress, 1);
    EXPECT_EQ(QApplication::focusWidget(), &window());
    EXPECT_TRUE(FocusedButtons().empty());

    GameState& s = state();
    s.board.marbles[0].hole = s.board.layout.holes[30];
    s.dieValue = 1;
    s.dieShown = 1;
    s.awaitingPick = 1;
    s.rollDieEnabled = 0;
    window().RepaintAll();
    QStringList boxes;
    const auto pending = testing::WhenModal([&boxes](QWidget* box) {
        if (box != nullptr) {
            boxes << box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            box->close();
        }
    });
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(state().board.marbles[0].hole, state().board.layout.holes[31]);
    EXPECT_EQ(state().gameInProgress, 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(" | ")).toStdString();
}

// Roll Die pressed by key hands the focus back to the board at once.
TEST_F(KeyboardTest, RollDiePressedByKeyHandsTheFocusToTheBoard) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\n");
    window().Command(kNewGameId);
    window().button(kRollDieId)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(FocusedButtons(), std::vector<int>{kRollDieId});
    Press(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), &window());
    EXPECT_TRUE(FocusedButtons().empty());
}

// The offer's ring is solid while the board has the focus, and dashed in grey while a button has
// it: only one focus mark shows.
TEST_F(KeyboardTest, TheOffersRingShowsWhereTheFocusIs) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\n");
    AwaitPick(1, {30, 1, 2, 3});
    Press(Qt::Key_Right);
    ASSERT_EQ(state().pickHighlight, 0);
    const Rect marble = state().board.layout.holes[30];
    const QImage focused = Frame();
    window().button(kNewGameId)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage unfocused = Frame();
    // Along the ring's left side some pixel differs: the white ring has become grey dashes.
    bool differs = false;
    for (int y = marble.top; y < marble.bottom; ++y) {
        differs =
            differs || focused.pixel(marble.left - 1, y) != unfocused.pixel(marble.left - 1, y);
    }
    EXPECT_TRUE(differs);
    window().setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Frame(), focused);
}

// The window as a screen reader finds it.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->text(QAccessible::Name) == name) {
            return child;
        }
    }
    return nullptr;
}

TEST_F(KeyboardTest, AScreenReaderReadsTheButtonsLabelsAndMarbles) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\nname4=Nubbs Two\n");
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(root, nullptr);
    for (const char* name : {"New Game", "Options", "Help", "Exit", "Roll Die", "Minimise"}) {
        SCOPED_TRACE(name);
        QAccessibleInterface* button = ChildNamed(root, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QAccessibleInterface* rollDie = ChildNamed(root, QStringLiteral("Roll Die"));
    // Only Roll Die carries the die.
    EXPECT_EQ(ChildNamed(root, QStringLiteral("New Game"))->text(QAccessible::Description), "");
    EXPECT_TRUE(rollDie->state().disabled);
    EXPECT_EQ(rollDie->text(QAccessible::Description), "the die shows 6");  // as drawn at start

    QAccessibleInterface* status = ChildNamed(root, QStringLiteral("Welcome to Tarko"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    ASSERT_NE(status->textInterface(), nullptr);
    EXPECT_EQ(status->textInterface()->text(0, -1), "Welcome to Tarko");
    for (const char* name : {"Player", "Ozzo", "Tavin", "Nubbs Two"}) {
        EXPECT_NE(ChildNamed(root, QString::fromLatin1(name)), nullptr) << name;
    }

    QAccessibleInterface* board = ChildNamed(root, QStringLiteral("Board"));
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->childCount(), kMarbleCount);
    EXPECT_EQ(board->child(13)->text(QAccessible::Name),
              "Nubbs Two, yellow marble 2, waiting in the start area");
    EXPECT_EQ(board->indexOfChild(board->child(13)), 13);
    EXPECT_EQ(board->child(13)->parent(), board);

    // A game: the status line reads the turn, Roll Die the die, the offered marble is focused.
    AwaitPick(4, {30, 1, 2, 3});
    EXPECT_EQ(status->textInterface()->text(0, -1), "Player's turn.");
    EXPECT_EQ(rollDie->text(QAccessible::Description), "the die shows 4");
    EXPECT_EQ(board->child(0)->text(QAccessible::Name),
              "Player, red marble 1, on the track, 41 holes from home");
    EXPECT_EQ(board->focusChild(), nullptr);
    Press(Qt::Key_Right);
    EXPECT_EQ(board->child(0)->text(QAccessible::Name),
              "Player, red marble 1, on the track, 41 holes from home, moves to the track, 37 "
              "holes from home");
    EXPECT_EQ(board->focusChild(), board->child(0));
    EXPECT_TRUE(board->child(0)->state().focused);
    EXPECT_TRUE(board->child(0)->state().selected);
    EXPECT_EQ(root->focusChild(), board->child(0));

    // Two players: only their eight marbles are on the board.
    TearDown();
    Open("[tarko]\nnump=2\n");
    board = ChildNamed(QAccessible::queryAccessibleInterface(&window()), QStringLiteral("Board"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->childCount(), 8);
}

TEST_F(KeyboardTest, TheOptionsByKeyboard) {
    Open();
    CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int s = 0; s < kSeatCount; ++s) {
        SCOPED_TRACE(s);
        QWidget* name = dialog.control(kFirstNameEditId + s);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(name);
        EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Player %1     Name:").arg(s + 1));
        QAbstractButton* marble = dialog.colourMarble(s);
        EXPECT_EQ(marble->geometry(), dialog.hitSquare(s));
        EXPECT_EQ(marble->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(marble->accessibleName(), QStringLiteral("Player %1 color").arg(s + 1));
    }
    // Space on a colour marble cycles its colour exactly as a click on it does.
    dialog.colourMarble(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(dialog.colourMarble(0)->hasFocus());
    const std::vector<int> expected{4, 5, 0};  // 1, 2 and 3 belong to the other seats
    std::vector<int> seen;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QTest::keyClick(dialog.colourMarble(0), Qt::Key_Space);
        seen.push_back(dialog.colour(0));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dialog.colourMarble(0)->accessibleDescription(), "red");
    // The Computer button's Tab goes on to its seat's marble.
    EXPECT_EQ(dialog.control(kFirstHumanId + 1)->nextInFocusChain(), dialog.colourMarble(0));
}

TEST_F(KeyboardTest, TheOfferedMarbleSaysWhatItWouldCapture) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=0\nhum3=0\nsound=0\n");
    AwaitPick(4, {30, 1, 2, 3});
    state().board.marbles[5].hole = state().board.layout.holes[34];
    window().RepaintAll();
    QAccessibleInterface* board =
        ChildNamed(QAccessible::queryAccessibleInterface(&window()), QStringLiteral("Board"));
    ASSERT_NE(board, nullptr);
    Press(Qt::Key_Right);
    ASSERT_EQ(board->focusChild(), board->child(0));
    EXPECT_EQ(board->child(0)->text(QAccessible::Name),
              "Player, red marble 1, on the track, 41 holes from home, moves to the track, 37 "
              "holes from home, captures Ozzo's blue marble 2");
    EXPECT_EQ(board->child(1)->text(QAccessible::Name),
              "Player, red marble 2, waiting in the start area");  // not offered
}

// Whether the screen reader of the next test listens.
bool g_listening = false;
bool Listening() {
    return g_listening;
}

TEST_F(KeyboardTest, AComputersMoveIsToldWhileAScreenReaderListens) {
    Open("[tarko]\nhum0=1\nhum1=0\nhum2=1\nhum3=0\nsound=0\n");
    window().Command(kNewGameId);
    QAccessibleInterface* moves = nullptr;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->role() == QAccessible::Notification) {
            moves = root->child(i);
        }
    }
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->text(QAccessible::Name), "");
    MoveAnnouncer announcer(window(), Listening);
    GameState& s = state();
    s.board.marbles[4].hole = s.board.layout.holes[58];
    s.board.marbles[8].hole = s.board.layout.holes[58];
    s.dieValue = 6;

    g_listening = false;
    announcer.Moved(1, 4, 4, 58);  // no screen reader: nothing
    EXPECT_EQ(moves->text(QAccessible::Name), "");
    g_listening = true;
    announcer.Moved(2, 8, 8, 58);  // a person's move: heard as its marble's new place
    EXPECT_EQ(moves->text(QAccessible::Name), "");
    announcer.Moved(1, 4, 4, 58);  // a computer's
    g_listening = false;

    const QString move =
        "Ozzo moves blue marble 1 out of the start area to the track, 55 holes from home, captures "
        "Tavin's green marble 1";
    EXPECT_EQ(moves->text(QAccessible::Name), move);
    ASSERT_NE(moves->textInterface(), nullptr);
    EXPECT_EQ(moves->textInterface()->text(0, -1), move);
}

TEST_F(KeyboardTest, EveryOptionSaysWhoseItIs) {
    Open();
    CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto nameOf = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    for (int s = 0; s < kSeatCount; ++s) {
        SCOPED_TRACE(s);
        const QString player = QStringLiteral("Player %1").arg(s + 1);
        auto* person = static_cast<QAbstractButton*>(dialog.control(kFirstHumanId + 2 * s));
        auto* computer = static_cast<QAbstractButton*>(dialog.control(kFirstHumanId + 2 * s + 1));
        EXPECT_EQ(nameOf(person), player + " is a person");
        EXPECT_EQ(nameOf(computer), player + " is a computer");
        EXPECT_EQ(person->text(), "Human");  // as shown
        EXPECT_EQ(computer->text(), "Computer");
        // A skill box is read with the label it is labelled by, here as elsewhere.
        QAccessibleInterface* skill =
            QAccessible::queryAccessibleInterface(dialog.control(kFirstSkillId + s));
        const auto labels = skill->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), player + " skill");
        EXPECT_FALSE(labels.front().first->object() != nullptr &&
                     static_cast<QWidget*>(labels.front().first->object())->isVisible());
    }
}

}  // namespace
}  // namespace tarko
