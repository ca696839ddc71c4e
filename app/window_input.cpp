// The main window's keys and mouse: the accelerators, where the focus goes after a command, a
// press that picks a marble or drags the window, and the arrow keys, Tab, Enter and Space that
// pick by keyboard. Each becomes the game's input.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QWindow>

#include "app/main_window.h"
#include "app/screens.h"

namespace tarko {
namespace {

struct Accelerator {
    QKeyCombination key;
    int command;
};

// Every key reaches its command whatever has the focus, enabled button or not.
const std::array<Accelerator, 12> kAccelerators{{
    {Qt::CTRL | Qt::Key_A, kAboutCommand},
    {Qt::CTRL | Qt::Key_E, kNothingECommand},
    {Qt::CTRL | Qt::Key_G, kNothingGCommand},
    {Qt::CTRL | Qt::Key_H, kHelpId},
    {Qt::CTRL | Qt::Key_M, kMinimiseId},
    {Qt::CTRL | Qt::Key_N, kNewGameId},
    {Qt::CTRL | Qt::Key_O, kOptionsId},
    {Qt::CTRL | Qt::Key_R, kRollDieId},
    {Qt::CTRL | Qt::Key_S, kStatisticsCommand},
    {Qt::CTRL | Qt::Key_T, kNetworkCommand},
    {QKeyCombination(Qt::Key_F1), kHelpContentsCommand},
    {Qt::ALT | Qt::Key_X, kExitId},
}};

}  // namespace

void CTarkoDlg::CreateAccelerators() {
    for (const Accelerator& accelerator : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(accelerator.key), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        const int command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { Command(command); });
    }
}

void CTarkoDlg::ReturnFocusToBoard() {
    // A button pressed by key must not keep the focus into the turn: Enter and Space on the board
    // pick a marble, never press New Game or the options again.
    if (focusWidget() != this) {
        setFocus(Qt::OtherFocusReason);
    }
}

void CTarkoDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    game_.OnLButtonDown(Point{at.x(), at.y()});
    // A Wayland client cannot place its own window: the compositor carries out the drag.
    if (game_.dragging() && IsWaylandPlatform(QGuiApplication::platformName()) &&
        windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        game_.OnLButtonUp();
    }
}

void CTarkoDlg::mouseMoveEvent(QMouseEvent* event) {
    // Qt grabs the mouse for the window from a press to its release: moves and the release
    // arrive even outside the window.
    const QPoint at = event->position().toPoint();
    game_.OnMouseMove(Point{at.x(), at.y()});
}

void CTarkoDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        game_.OnLButtonUp();
    }
}

void CTarkoDlg::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) ||
        !picksHere()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            game_.OnPickNext(-1);
            break;
        case Qt::Key_Right:
            game_.OnPickNext(+1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                game_.OnPickChosen();
            }
            break;
        default:
            QWidget::keyPressEvent(event);
            break;
    }
}

bool CTarkoDlg::focusNextPrevChild(bool next) {
    if (hasFocus() && picksHere() && game_.OnPickNext(next ? +1 : -1, false)) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void CTarkoDlg::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (game_.state().pickHighlight != kNoMarble) {
        RepaintAll();
    }
}

void CTarkoDlg::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (game_.state().pickHighlight != kNoMarble) {
        RepaintAll();
    }
}

}  // namespace tarko
