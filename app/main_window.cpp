#include "app/main_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <ctime>
#include <vector>

#include "app/accessibility.h"
#include "app/help_viewer.h"
#include "app/icon.h"
#include "app/picture_button.h"
#include "app/screens.h"
#include "game/placement.h"
#include "ui/board_painter.h"

namespace tarko {
namespace {

constexpr int kTimerCount = 3;
constexpr int kSoundLoadDelayMs = 300;

struct Accelerator {
    QKeyCombination key;
    int command;
};

// Every key reaches its command whatever has the focus, enabled button or not.
const std::array<Accelerator, 10> kAccelerators{{
    {Qt::CTRL | Qt::Key_A, kAboutCommand},
    {Qt::CTRL | Qt::Key_E, kNothingECommand},
    {Qt::CTRL | Qt::Key_G, kNothingGCommand},
    {Qt::CTRL | Qt::Key_H, kHelpId},
    {Qt::CTRL | Qt::Key_M, kMinimiseId},
    {Qt::CTRL | Qt::Key_N, kNewGameId},
    {Qt::CTRL | Qt::Key_O, kOptionsId},
    {Qt::CTRL | Qt::Key_R, kRollDieId},
    {QKeyCombination(Qt::Key_F1), kHelpContentsCommand},
    {Qt::ALT | Qt::Key_X, kExitId},
}};

int TimerIndex(TimerId id) {
    return static_cast<int>(id) - 1;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    return icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Warning;
}

QString Caption() {
    return QCoreApplication::applicationName();
}

Rect ToRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

CTarkoDlg::CTarkoDlg(SettingsStore& store, const QString& savedGamePath)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      store_(store),
      autosave_(savedGamePath),
      game_(*this, store) {
    setWindowTitle(QStringLiteral("Tarko"));
    setWindowIcon(TarkoIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);  // the board covers every pixel: nothing is erased
    setCursor(Qt::ArrowCursor);
    game_.FitSizeToScreen(ToRect(screen()->availableGeometry()));
    // The board takes the focus when the window is shown, so that no button holds it unseen.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    InstallAccessibility();
    PlaceWindow();

    // Window creation: the names, the welcome text, then the Labels and the buttons.
    game_.OnCreate();
    CreateButtons();
    LayOutControls();
    CreateAccelerators();
    for (PictureButton* button : buttons_) {
        button->show();
    }
    EnableRollDie(false);
    // An unfinished game comes back as it was at its last turn boundary.
    const Autosave::Loaded saved = autosave_.Load();
    if (saved.game) {
        game_.ResumeGame(*saved.game);
    } else if (saved.unreadable) {
        game_.ReportUnreadableSavedGame();
    }
    autosave_.Follow(game_);
    game_.SetEvents(autosave_);
    // With sound on, the clips are loaded once the window is up, not before its first frame.
    QTimer::singleShot(kSoundLoadDelayMs, this, [this] {
        if (game_.state().settings.soundOn == 1) {
            Sounds();
        }
    });
}

CTarkoDlg::~CTarkoDlg() = default;

void CTarkoDlg::CreateButtons() {
    for (std::size_t i = 0; i < kButtonIds.size(); ++i) {
        const int id = kButtonIds[i];
        auto* button = new PictureButton(
            id, [this]() -> const Pictures& { return pictures(); },
            [this] { return game_.state().dieShown == 1 ? game_.state().dieValue : 0; }, this);
        button->hide();
        connect(button, &QAbstractButton::clicked, this, [this, id] { Command(id); });
        buttons_[i] = button;
    }
}

void CTarkoDlg::CreateAccelerators() {
    for (const Accelerator& accelerator : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(accelerator.key), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        const int command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { Command(command); });
    }
}

void CTarkoDlg::LayOutControls() {
    const int scale = game_.state().settings.scale;
    labels_ = CurrentLabels();
    for (PictureButton* button : buttons_) {
        const Rect r = ButtonRect(button->id(), scale);
        button->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

void CTarkoDlg::PlaceWindow() {
    const int scale = game_.state().settings.scale;
    const Rect r =
        CentredIn(ToRect(screen()->availableGeometry()), kBoardWidth * scale, kBoardHeight * scale);
    setFixedSize(r.right - r.left, r.bottom - r.top);
    move(r.left, r.top);
}

PictureButton* CTarkoDlg::button(int id) const {
    for (PictureButton* button : buttons_) {
        if (button->id() == id) {
            return button;
        }
    }
    return nullptr;
}

const Pictures& CTarkoDlg::pictures() {
    // A window moved to a screen of another pixel density draws from pictures made for it.
    const double ratio = devicePixelRatioF();
    if (picturesPending_ || !pictures_.IsLoaded() || pictures_.ratio() != ratio) {
        picturesPending_ = false;
        pictures_.LoadPictures(game_.state().settings.boardStyle, game_.state().settings.scale,
                               ratio);
    }
    return pictures_;
}

void CTarkoDlg::Command(int id) {
    switch (id) {
        case kNewGameId:
            game_.OnNewGame();
            break;
        case kOptionsId:
            ApplyOptions();
            break;
        case kHelpId:
            ShowHelpMenu();
            break;
        case kExitId:
            ExitGame();
            break;
        case kRollDieId:
            game_.OnRollDie();  // refused by the game while the button is disabled
            break;
        case kMinimiseId:
            MinimizeWindow();
            break;
        case kHelpContentsCommand:
            ShowHelpContents();
            break;
        case kAboutCommand:
            ShowAbout();
            break;
        default:
            break;  // Ctrl+E and Ctrl+G: consumed, nothing happens
    }
}

// Painting ---------------------------------------------------------------------------------------

Labels CTarkoDlg::CurrentLabels() const {
    const GameState& state = game_.state();
    return MakeLabels(state.settings.scale, state.settings.playerName, state.statusText);
}

Scene CTarkoDlg::CurrentScene() const {
    const GameState& state = game_.state();
    const bool offer = state.awaitingPick == 1 && state.pickHighlight != kNoMarble;
    return Scene{state.board,
                 labels_,
                 state.welcomeShown == 1,
                 state.dieShown == 1,
                 state.dieValue,
                 offer ? state.pickHighlight : kNoMarble,
                 offer ? state.pickTargetHole : 0};
}

void CTarkoDlg::ComposeFrame() {
    labels_ = CurrentLabels();
    PaintWindow(frame_, CurrentScene(), pictures());
    if (game_.state().welcomeShown == 1) {
        StartTimer(TimerId::Welcome, kWelcomeMs);  // every paint of the welcome display restarts it
    }
}

QImage& CTarkoDlg::CurrentFrame() {
    const bool pending = picturesPending_ || pictures_.ratio() != devicePixelRatioF();
    const Pictures& loaded = pictures();
    const int scale = game_.state().settings.scale;
    const QSize size(loaded.ToDevice(kBoardWidth * scale), loaded.ToDevice(kBoardHeight * scale));
    if (frame_.size() != size || pending) {
        ComposeFrame();
    }
    labels_ = CurrentLabels();
    return frame_;
}

void CTarkoDlg::ShowNow(const QRect& rect) {
    if (!isVisible() || rect.isEmpty()) {
        return;
    }
    immediatePaint_ = true;
    repaint(rect);
    immediatePaint_ = false;
}

void CTarkoDlg::paintEvent(QPaintEvent* event) {
    // A paint asked for by the system draws everything from the game state; an immediate
    // drawing has already changed the frame and only shows it.
    if (!immediatePaint_) {
        ComposeFrame();
    }
    QPainter painter(this);
    const QRect area = event->rect();
    // The frame holds device pixels: one to one with the screen's at any ratio.
    painter.drawImage(QRectF(area), frame_, QRectF(pictures_.ToDevice(area)));
}

// Timers, clock and waits ------------------------------------------------------------------------

void CTarkoDlg::StartTimer(TimerId id, int milliseconds) {
    const int index = TimerIndex(id);
    if (index >= 0 && index < kTimerCount) {
        timers_[static_cast<std::size_t>(index)].start(milliseconds, Qt::PreciseTimer, this);
    }
}

void CTarkoDlg::StopTimer(TimerId id) {
    const int index = TimerIndex(id);
    if (index >= 0 && index < kTimerCount) {
        timers_[static_cast<std::size_t>(index)].stop();
    }
}

void CTarkoDlg::timerEvent(QTimerEvent* event) {
    for (int index = 0; index < kTimerCount; ++index) {
        QBasicTimer& timer = timers_[static_cast<std::size_t>(index)];
        if (timer.isActive() && timer.timerId() == event->timerId()) {
            timer.stop();  // one-shot
            game_.OnTimer(index + 1);
            return;
        }
    }
    QWidget::timerEvent(event);
}

std::uint32_t CTarkoDlg::TickCount() {
    return static_cast<std::uint32_t>(clock_->SteadyMs());
}

void CTarkoDlg::WaitUntil(std::uint32_t deadline) {
    // Sleeps instead of spinning; input that arrives meanwhile waits in the queue. The counter
    // wraps every 49.7 days: the signed difference stays right across the wrap, where a plain
    // comparison would read a sleep that ends just past it as 49 days still to go.
    for (std::int32_t left = static_cast<std::int32_t>(deadline - TickCount()); left > 0;
         left = static_cast<std::int32_t>(deadline - TickCount())) {
        clock_->Sleep(static_cast<std::uint32_t>(left));
    }
}

std::uint32_t CTarkoDlg::DieSeed() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

// Message boxes and sounds
// -----------------------------------------------------------------------

bool CTarkoDlg::AskYesNo(const std::string& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), Caption(), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void CTarkoDlg::ShowMessage(const std::string& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), Caption(), QString::fromStdString(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

SoundPlayer& CTarkoDlg::Sounds() {
    if (!sounds_) {
        sounds_ = std::make_unique<SoundPlayer>();
    }
    return *sounds_;
}

void CTarkoDlg::PlaySound(Sound sound, bool synchronous) {
    Sounds().Play(sound, synchronous);
}

// Drawing
// ----------------------------------------------------------------------------------------

void CTarkoDlg::RepaintAll() {
    ComposeFrame();
    if (isVisible()) {
        immediatePaint_ = true;
        repaint();
        immediatePaint_ = false;
    }
    AnnounceChanges(*this);
}

void CTarkoDlg::RepaintRollDie() {
    if (PictureButton* rollDie = button(kRollDieId); rollDie != nullptr && rollDie->isVisible()) {
        rollDie->repaint();
    }
    AnnounceChanges(*this);
}

void CTarkoDlg::EnableRollDie(bool enabled) {
    if (PictureButton* rollDie = button(kRollDieId); rollDie != nullptr) {
        // A disabled button would hand its focus on to the next one (Minimise after Roll Die):
        // the focus goes back to the board, where the pick keys work.
        if (!enabled && rollDie->hasFocus()) {
            setFocus(Qt::OtherFocusReason);
        }
        rollDie->setEnabled(enabled);
    }
    AnnounceChanges(*this);
}

void CTarkoDlg::ShowStatusText(const std::string& text) {
    QImage& frame = CurrentFrame();
    labels_[kStatusLine].text = text;
    ShowNow(tarko::ShowStatusText(frame, labels_[kStatusLine], pictures()));
    AnnounceChanges(*this);
}

void CTarkoDlg::RedrawMarbleArea(int m, const Rect& previous) {
    QImage& frame = CurrentFrame();
    ShowNow(tarko::RedrawMarbleArea(frame, CurrentScene(), m, previous, pictures()));
}

void CTarkoDlg::DrawMarble(const Rect& hole, int colour) {
    QImage& frame = CurrentFrame();
    ShowNow(DrawMarbleAt(frame, hole, colour, pictures()));
}

void CTarkoDlg::RestoreHole(const Rect& hole) {
    QImage& frame = CurrentFrame();
    ShowNow(tarko::RestoreHole(frame, hole, pictures()));
}

// The window on the screen and the mouse
// ---------------------------------------------------------

Rect CTarkoDlg::WindowRect() {
    return ToRect(frameGeometry());
}

Rect CTarkoDlg::ScreenAt(Point pointer) {
    std::vector<Rect> screens;
    for (const QScreen* each : QGuiApplication::screens()) {
        screens.push_back(ToRect(each->geometry()));
    }
    return ScreenUnder(screens, pointer);
}

void CTarkoDlg::MoveWindow(std::int32_t left, std::int32_t top) {
    move(left, top);
}

// Qt grabs the mouse for the window from a press to its release: moves and the release arrive
// even outside the window.
void CTarkoDlg::CaptureMouse() {}
void CTarkoDlg::ReleaseMouse() {}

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

void CTarkoDlg::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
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
    if (hasFocus() && game_.OnPickNext(next ? +1 : -1, false)) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void CTarkoDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    game_.OnMouseMove(Point{at.x(), at.y()});
}

void CTarkoDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        game_.OnLButtonUp();
    }
}

}  // namespace tarko
