// The main window's shell: building the window, its buttons and keys, running commands, and the
// game's roles that are the window's own (the view, the questions, the sounds, the window's place).
#include "app/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <vector>

#include "app/accessibility.h"
#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/icon.h"
#include "app/picture_button.h"
#include "app/screens.h"
#include "game/placement.h"
#include "ui/board_painter.h"
#include "ui/window_layout.h"

namespace tarko {
namespace {

constexpr int kSoundLoadDelayMs = 300;

Rect ToRect(const QRect& r) {
    return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

CTarkoDlg::CTarkoDlg(SettingsStore& store, const QString& savedGamePath, const QString& recordPath)
    : GameWindow(nullptr, Qt::Window | Qt::FramelessWindowHint),
      store_(store),
      recordWriter_(recordPath, this,
                    [this](const QString& message) { ShowRecordMessage(message); }),
      autosave_(savedGamePath),
      pacer_([this](int id) { Tick(id); }),
      translation_(EffectiveLanguage(ReadLanguage(store))),
      game_(GameRoles{pacer_, *this, die_, this, this, this, &tableWording_}, store),
      summary_(
          game_.state(), [] { return QDateTime::currentMSecsSinceEpoch(); },
          [this](const FinishedGame& game) { recordWriter_.Write(game); }),
      surface_(*this, game_.state(), [this] { WelcomeComposed(); }) {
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
    Recaption();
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
    // A save fails at a turn boundary, inside the game's own call stack and perhaps in the middle
    // of a computer's turn: the message waits for the event loop and then opens a box that is
    // neither modal nor active, so the turn under way goes on and the keys stay on the board. The
    // status line would not do: the game rewrites it at the next turn, before anyone reads it.
    autosave_.SetFailureReport([this](const QString& reason) {
        QTimer::singleShot(0, this, [this, reason] { ShowSaveFailure(reason); });
    });
    game_.AddListener(autosave_);
    game_.AddListener(summary_);
    summary_.remote = [this](int seat) { return AtTable() && network_->PlaysElsewhere(seat); };
    if (game_.state().gameInProgress == 1) {
        summary_.FollowFromHere();
    }
    game_.AddListener(*this);
    game_.AddListener(announcer_);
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

void CTarkoDlg::LayOutControls() {
    const int scale = game_.state().settings.scale;
    surface_.UpdateLabels();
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

void CTarkoDlg::Command(int id) {
    switch (id) {
        case kNewGameId:
            if (AtTable()) {
                NewTableGame();
            } else {
                game_.OnNewGame();
            }
            ReturnFocusToBoard();
            break;
        case kOptionsId:
            if (AtTable()) {
                TableOptions();
            } else {
                ApplyOptions();
            }
            ReturnFocusToBoard();
            break;
        case kHelpId:
            ShowHelpMenu();
            break;
        case kExitId:
            ExitGame();
            break;
        case kRollDieId:
            game_.OnRollDie();  // refused by the game while the button is disabled
            ReturnFocusToBoard();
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
        case kStatisticsCommand:
            ShowStatistics();
            ReturnFocusToBoard();
            break;
        case kNetworkCommand:
            ShowNetworkGame();
            ReturnFocusToBoard();
            break;
        default:
            break;  // Ctrl+E and Ctrl+G: consumed, nothing happens
    }
}

// The board view --------------------------------------------------------------------------------

void CTarkoDlg::WelcomeComposed() {
    if (game_.state().welcomeShown == 1) {
        pacer_.StartTimer(TimerId::Welcome, kWelcomeMs);
    }
}

QString CTarkoDlg::PlateToolTip(QPoint at) {
    const GameState& state = shownGame();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Label& label = labels()[static_cast<std::size_t>(seat)];
        if (!ToQRect(label.plateRect).contains(at)) {
            continue;
        }
        const QString whole = QString::fromStdString(label.text);
        const PlateText shown =
            ShownPlateText(label, pictures(), state.settings.marks == 1 ? seat : kNoMark);
        return shown.text == whole ? QString() : whole;
    }
    return {};
}

bool CTarkoDlg::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = PlateToolTip(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return GameWindow::event(event);
}

void CTarkoDlg::paintEvent(QPaintEvent* event) {
    surface_.Paint(event->rect());
}

void CTarkoDlg::RepaintAll() {
    surface_.ShowAll();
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

void CTarkoDlg::ChangeBoardLook() {
    const Settings& settings = game_.state().settings;
    if (size() != QSize(kBoardWidth * settings.scale, kBoardHeight * settings.scale)) {
        PlaceWindow();
        LayOutControls();
    }
    surface_.ReloadPictures();
}

void CTarkoDlg::ShowStatusText(const std::string& text) {
    surface_.ShowStatusText(text);
    AnnounceChanges(*this);
}

void CTarkoDlg::RedrawMarbleArea(int m, const Rect& previous) {
    surface_.RedrawMarbleArea(m, previous);
}

void CTarkoDlg::DrawMarble(const Rect& hole, int colour) {
    surface_.DrawMarble(hole, colour);
}

void CTarkoDlg::UseLanguage(const QString& choice) {
    translation_.Use(EffectiveLanguage(choice));
    // An open help window turns to the new language's help at once, as the window's texts do.
    if (help_ && help_->isVisible()) {
        help_->SwitchFile(
            HelpFileFor(QCoreApplication::applicationFilePath(), translation_.code()));
    }
}

void CTarkoDlg::Recaption() {
    surface_.SetCaptions(TranslatedCaptions());
    for (PictureButton* button : buttons_) {
        if (button != nullptr) {
            button->update();
        }
    }
}

void CTarkoDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        game_.Reword();
        surface_.ShowSeatNames();  // the first seat's default name is a word of the language
        Recaption();
    }
    GameWindow::changeEvent(event);
}

void CTarkoDlg::RestoreHole(const Rect& hole) {
    surface_.RestoreHole(hole);
}

// Questions, messages and sounds -----------------------------------------------------------------

int CTarkoDlg::ShowBox(const std::string& text, MessageIcon icon, int buttons) {
    QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::Warning,
                    QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::StandardButtons(buttons), this);
    box.setTextFormat(Qt::PlainText);
    if ((buttons & QMessageBox::Yes) != 0) {
        box.setDefaultButton(QMessageBox::Yes);
    }
    return box.exec();
}

bool CTarkoDlg::AskYesNo(const std::string& text, MessageIcon icon) {
    if (tableWon_) {
        // At a table the game ends here as everywhere; the host's New Game begins the next one.
        tableWon_ = false;
        SayAside(QString::fromStdString(wording_.Say({Phrase::GameOver, {}, {}})));
        return false;
    }
    return ShowBox(text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CTarkoDlg::Refused(const Input& input, Refusal reason) {
    if (std::holds_alternative<PickInput>(input) && reason == Refusal::CannotMove) {
        ShowBox(wording_.Say({Phrase::CannotMoveMarble, {}, {}}), MessageIcon::Warning,
                QMessageBox::Ok);
    }
}

void CTarkoDlg::ShowSaveFailure(const QString& reason) {
    const QString text =
        QCoreApplication::translate(
            "CTarkoDlg",
            "Your game could not be saved: %1 (%2).\n\nYou can play on, but unless a "
            "later save succeeds, this game will not come back when Tarko starts again.",
            "%1 is the system's reason, %2 the file's path")
            .arg(reason, QDir::toNativeSeparators(autosave_.path()));
    if (saveFailureBox_ != nullptr) {
        static_cast<QMessageBox*>(saveFailureBox_.data())->setText(text);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), text,
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    saveFailureBox_ = box;
    box->show();
}

void CTarkoDlg::ShowRecordMessage(const QString& message) {
    // Like a failed save: said without taking the keyboard from the board, and play goes on.
    auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(),
                                message, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->show();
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

// The window on the screen -----------------------------------------------------------------------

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

}  // namespace tarko
