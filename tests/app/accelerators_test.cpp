// The accelerator keys reach their commands whatever button has the focus.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>

#include "app/about_dialog.h"
#include "app/options_dialog.h"
#include "app/picture_button.h"
#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;
using testing::WhenPopup;

// Presses each accelerator key with the focus on each of several buttons and checks what came of
// it. The key table pairs a key with its expected Effect, and the parameterised suite crosses its
// 11 rows with 5 buttons, giving 55 tests. Each test arms a wait if the key should open a dialog
// or menu, presses the key, and then picks its check by the effect. Ctrl+R has tests of its own,
// since rolling needs a game in progress.
enum class Effect {
    About,
    Nothing,
    HelpMenu,
    Minimised,
    NewGame,
    Options,
    HelpFailed,
    Exit,
    Statistics,
    Network
};

// One row of the key table. The name becomes part of the test's name, so it must hold only
// letters, digits or underscores.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Effect effect;
};

// The Nothing rows pin down keys that must have no effect. F1 expects the message box that reports
// a failed launch of the help.
const KeyCase kKeys[] = {
    {"CtrlA", Qt::Key_A, Qt::ControlModifier, Effect::About},
    {"CtrlE", Qt::Key_E, Qt::ControlModifier, Effect::Nothing},
    {"CtrlG", Qt::Key_G, Qt::ControlModifier, Effect::Nothing},
    {"CtrlH", Qt::Key_H, Qt::ControlModifier, Effect::HelpMenu},
    {"CtrlM", Qt::Key_M, Qt::ControlModifier, Effect::Minimised},
    {"CtrlN", Qt::Key_N, Qt::ControlModifier, Effect::NewGame},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier, Effect::Options},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, Effect::Statistics},
    {"CtrlT", Qt::Key_T, Qt::ControlModifier, Effect::Network},
    {"F1", Qt::Key_F1, Qt::NoModifier, Effect::HelpFailed},
    {"AltX", Qt::Key_X, Qt::AltModifier, Effect::Exit},
};

// The buttons that can hold the focus before a game (Roll Die is disabled then).
const int kFocusable[] = {kNewGameId, kOptionsId, kHelpId, kExitId, kMinimiseId};

class Accelerator : public AppTest,
                    public ::testing::WithParamInterface<std::tuple<KeyCase, int>> {};

// What a key opened: a dialog's title, a box's text or the menu's items, and where a menu stood.
struct Opened {
    // Stays empty if no handler ran, and becomes "nothing" if the wait ran out, so a failed
    // comparison tells the two apart.
    QString seen;
    QPoint menuAt;

    // Notes what was opened and closes it, which lets the key press that opened it return. A
    // message box is recognised before the general case because its text is compared, not its
    // title.
    void Record(QWidget* widget) {
        if (widget == nullptr) {
            seen = "nothing";
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            seen = box->text();
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            // The position and the items are read while the menu is still open. Each item is
            // followed by a bar, so two items "A" and "B" give "A|B|".
            menuAt = menu->pos();
            for (QAction* action : menu->actions()) {
                seen += action->text() + '|';
            }
        } else {
            seen = widget->windowTitle();
        }
        widget->close();
    }
};

// Presses the key on `focus` inside the application's own loop; the status the loop ended with.
int ExitStatusAfter(const KeyCase& key, QWidget* focus) {
    // Queued before exec() so that the key arrives once the loop is running; an exit requested
    // before that would have no effect. The references stay valid because this function does not
    // return until the loop has ended.
    QTimer::singleShot(0, [&] { QTest::keyClick(focus, key.key, key.modifiers); });
    QTimer guard;  // ends the loop only when the key failed to
    guard.setSingleShot(true);
    // 99 cannot be mistaken for the 0 that Exit must give, so a key that does nothing fails the
    // test after 3 seconds instead of hanging it.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(3000);
    return QCoreApplication::exec();
}

TEST_P(Accelerator, ReachesItsCommandFromAnyButton) {
    const auto& [key, focusId] = GetParam();
    Open();
    PictureButton* focus = window().button(focusId);
    focus->setFocus();
    // Without this check a button that refused the focus would make the case prove nothing about
    // that button.
    ASSERT_TRUE(focus->hasFocus());

    Opened opened;
    const auto record = [&opened](QWidget* widget) { opened.Record(widget); };
    // Declared outside the branches so that the wait is still alive when the key is pressed
    // further down.
    testing::Pending pending;
    if (key.effect == Effect::About || key.effect == Effect::Options ||
        key.effect == Effect::HelpFailed || key.effect == Effect::Statistics ||
        key.effect == Effect::Network) {
        pending = WhenModal(record);
    } else if (key.effect == Effect::HelpMenu) {
        pending = WhenPopup(record);
    }
    // Exit alone needs a running application loop to end; -1 is no status that the Exit check
    // accepts.
    int loopResult = -1;
    if (key.effect == Effect::Exit) {
        loopResult = ExitStatusAfter(key, focus);  // the key must end the loop with status 0
    } else {
        // When the key opens a dialog or menu, the recorder closes it during this call, so the
        // result is complete before the switch reads it.
        QTest::keyClick(focus, key.key, key.modifiers);
    }

    switch (key.effect) {
        case Effect::About:
            EXPECT_EQ(opened.seen, "About Tarko");
            break;
        case Effect::Options:
            EXPECT_EQ(opened.seen, "Tarko Options");
            break;
        case Effect::Statistics:
            EXPECT_EQ(opened.seen, "Tarko Statistics");
            break;
        case Effect::Network:
            EXPECT_EQ(opened.seen, "Network Game");
            break;
        case Effect::HelpFailed:
            EXPECT_EQ(opened.seen, "Failed to launch help.");
            break;
        case Effect::HelpMenu:
            // The tab in each item separates its label from the key shown beside it.
            EXPECT_EQ(opened.seen,
                      "Help contents\tF1|&About\tCtrl+A|&Statistics\tCtrl+S|"
                      "&Network game\tCtrl+T|");
            // At the Help button's right edge plus 5, level with its top.
            EXPECT_EQ(opened.menuAt, window().mapToGlobal(QPoint(149 + 5, 212)));
            break;
        case Effect::Minimised:
            EXPECT_TRUE(window().isMinimized());
            break;
        case Effect::NewGame:
            EXPECT_EQ(state().gameInProgress, 1);
            break;
        case Effect::Exit:
            EXPECT_EQ(loopResult, 0);
            break;
        case Effect::Nothing:
            // No dialog came up and the welcome is still showing.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(state().welcomeShown, 1);
            break;
    }
    // Holds for the keys that open, minimise or exit as well: none of them may start a game on the
    // way.
    if (key.effect != Effect::NewGame) {
        EXPECT_EQ(state().gameInProgress, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Accelerator,
                         ::testing::Combine(::testing::ValuesIn(kKeys),
                                            ::testing::ValuesIn(kFocusable)),
                         [](const auto& info) {
                             // Joins the key's name and the button's id, as in "CtrlA_" followed
                             // by the number, so the 55 names differ.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

class RollKey : public AppTest {};

TEST_F(RollKey, RollsOnAPersonsTurnFromAnyButton) {
    Open();
    window().game().OnNewGame();  // seat 0, a person, is to roll
    for (int id : kButtonIds) {
        // Set again for each button, so that the 0 left by one roll cannot satisfy the check for
        // the next button.
        state().dieShown = 1;
        window().button(id)->setFocus();
        QTest::keyClick(window().button(id), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(state().dieShown, 0) << id;
    }
}

TEST_F(RollKey, IsRefusedWhileAPickIsAwaited) {
    Open();
    window().game().OnNewGame();
    state().awaitingPick = 1;
    state().dieShown = 1;
    // The button and the state's own flag are switched off together, so the window and the game
    // agree that no roll is allowed.
    window().EnableRollDie(false);
    state().rollDieEnabled = 0;
    // The focus goes to New Game because the disabled roll button cannot hold it.
    window().button(kNewGameId)->setFocus();
    QTest::keyClick(window().button(kNewGameId), Qt::Key_R, Qt::ControlModifier);
    // A roll would have set this to 0, as the test above shows.
    EXPECT_EQ(state().dieShown, 1);
}

}  // namespace
}  // namespace tarko
