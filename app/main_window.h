// The main window: the borderless board window with its six picture buttons and accelerator keys.
// It turns Qt's events into the game's calls and the game's Host calls into Qt. The window itself
// (the board) holds the keyboard focus unless Tab has put it on a button.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "app/autosave.h"
#include "app/clock.h"
#include "app/sound_player.h"
#include "game/game.h"
#include "game/host.h"
#include "game/settings.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/scene.h"

namespace tarko {

class PictureButton;
class HelpViewer;

// Commands of the help menu and the keys that have no button.
inline constexpr int kHelpContentsCommand = 32771;
inline constexpr int kNothingECommand = 32772;
inline constexpr int kNothingGCommand = 32773;
inline constexpr int kAboutCommand = 57664;

class CTarkoDlg : public QWidget, public Host {
public:
    /// Reads the settings from `store`, sets up the board and builds the window with its buttons
    /// (Roll Die disabled), centred on the primary screen at a size that fits it; the caller shows
    /// it. A game saved in `savedGamePath` goes on in place of the welcome display, and the game in
    /// progress is kept there; with no path, no game is kept.
    explicit CTarkoDlg(SettingsStore& store, const QString& savedGamePath = {});
    ~CTarkoDlg() override;

    /// Runs command `id` as its button or key would: 1004 New Game, 1005 options, 1006 help menu,
    /// 1007 exit, 1008 Roll Die, 1010 minimise, 32771 help contents, 57664 about; 32772 and 32773
    /// and unknown ids do nothing.
    void Command(int id);

    // The shell's commands.
    void ApplyOptions();
    void ShowHelpMenu();
    void ShowHelpContents();
    void ShowAbout();
    void MinimizeWindow();
    void ExitGame();
    /// Saves the game in progress as it stands, for the program's end.
    void SaveGame();

    Game& game() { return game_; }
    /// What the window shows: board, labels and marbles (the buttons are widgets of their own),
    /// in device pixels: the window's size times its device pixel ratio.
    const QImage& frame() const { return frame_; }
    PictureButton* button(int id) const;
    /// The loaded pictures, loading them first when they are pending or were made for another
    /// device pixel ratio than the window's.
    const Pictures& pictures();
    /// Replaces the clock the timings read (the system's steady clock until then).
    void SetClock(Clock& clock) { clock_ = &clock; }

    // Host.
    void StartTimer(TimerId id, int milliseconds) override;
    void StopTimer(TimerId id) override;
    std::uint32_t TickCount() override;
    void WaitUntil(std::uint32_t deadline) override;
    std::uint32_t DieSeed() override;
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    void ShowMessage(const std::string& text, MessageIcon icon) override;
    void PlaySound(Sound sound, bool synchronous) override;
    void RepaintAll() override;
    void RepaintRollDie() override;
    void EnableRollDie(bool enabled) override;
    void ChangeBoardLook() override;
    void ShowStatusText(const std::string& text) override;
    void RedrawMarbleArea(int m, const Rect& previous) override;
    void DrawMarble(const Rect& hole, int colour) override;
    void RestoreHole(const Rect& hole) override;
    Rect WindowRect() override;
    Rect ScreenAt(Point pointer) override;
    void MoveWindow(std::int32_t left, std::int32_t top) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Left and Right offer the next movable marble, Enter and Space move the offered one.
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab inside the board goes through the movable marbles before it leaves the board.
    bool focusNextPrevChild(bool next) override;

private:
    void CreateButtons();
    void CreateAccelerators();
    /// Places the Labels and the six buttons for the current scale.
    void LayOutControls();
    /// Sizes the window for the current scale and centres it on the available area of the
    /// screen it is on (the primary screen before it is first shown).
    void PlaceWindow();
    /// The five labels with the names and the status line as the game has them.
    Labels CurrentLabels() const;
    /// What the painter draws: the game's board, the labels, the welcome display and the die.
    Scene CurrentScene() const;
    void ComposeFrame();
    /// Brings the frame up to date and returns it, for the immediate drawing operations.
    QImage& CurrentFrame();
    /// Shows `rect` of the frame on the screen at once.
    void ShowNow(const QRect& rect);
    /// Opens the audio output and loads the clips, once.
    SoundPlayer& Sounds();

    SettingsStore& store_;
    Autosave autosave_;  // before the game, which tells it of every turn boundary
    Clock* clock_ = &SystemClock();
    Pictures pictures_;
    bool picturesPending_ = true;
    Game game_;
    Labels labels_{};
    std::array<PictureButton*, 6> buttons_{};
    std::array<QBasicTimer, 3> timers_{};
    QImage frame_;
    bool immediatePaint_ = false;
    std::unique_ptr<SoundPlayer> sounds_;  // made on first need: the audio system is slow to open
    std::unique_ptr<HelpViewer> help_;
};

}  // namespace tarko
