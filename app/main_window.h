// The main window: the borderless board window with its six picture buttons and accelerator keys.
// It turns Qt's events into the game's inputs and plays the game's roles: the board view (drawn
// by its BoardSurface), the questions, the sounds and the window's place; its WindowPacer paces
// the game. The window itself (the board) holds the keyboard focus unless Tab has put it on a
// button.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>

#include "app/accessibility.h"
#include "app/autosave.h"
#include "app/board_surface.h"
#include "app/game_window.h"
#include "app/language.h"
#include "app/network_play.h"
#include "app/record_writer.h"
#include "app/sound_player.h"
#include "app/translated_wording.h"
#include "app/window_pacer.h"
#include "game/game.h"
#include "game/game_summary.h"
#include "game/settings.h"

namespace tarko {

class PictureButton;
class HelpViewer;
class NetworkDialog;
class CSetDlg;

// Commands of the help menu and the keys that have no button.
inline constexpr int kHelpContentsCommand = 32771;
inline constexpr int kNothingECommand = 32772;
inline constexpr int kNothingGCommand = 32773;
inline constexpr int kAboutCommand = 57664;
inline constexpr int kStatisticsCommand = 32774;
inline constexpr int kNetworkCommand = 32775;

class CTarkoDlg : public GameWindow,
                  public BoardView,
                  public Questions,
                  public SoundOut,
                  public WindowPlace,
                  public GameEvents {
public:
    /// Reads the settings from `store`, sets up the board and builds the window with its buttons
    /// (Roll Die disabled), centred on the primary screen at a size that fits it; the caller shows
    /// it. A game saved in `savedGamePath` goes on in place of the welcome display, and the game in
    /// progress is kept there; with no path, no game is kept. Every game that ends is added to the
    /// record of games in `recordPath`; with no path, nothing is recorded.
    explicit CTarkoDlg(SettingsStore& store, const QString& savedGamePath = {},
                       const QString& recordPath = {});
    ~CTarkoDlg() override;

    /// Runs command `id` as its button or key would: 1004 New Game, 1005 options, 1006 help menu,
    /// 1007 exit, 1008 Roll Die, 1010 minimise, 32771 help contents, 57664 about, 32774
    /// statistics; 32772 and 32773 and unknown ids do nothing.
    void Command(int id);

    // The shell's commands.
    void ApplyOptions();
    /// Shows the options dialog; on OK speaks and stores the language chosen and readies the
    /// sounds. False when it was cancelled.
    bool ChooseOptions(CSetDlg& dialog);
    void ShowHelpMenu();
    void ShowHelpContents();
    void ShowAbout();
    /// The Statistics window over the record of games.
    void ShowStatistics();
    /// The Network Game box: open a table here or join one.
    void ShowNetworkGame();
    /// The window's part in a game at a table (made when first asked for).
    NetworkPlay& network();
    /// The Network Game box while it is open; null otherwise.
    NetworkDialog* networkDialog() const { return networkDialog_; }
    void MinimizeWindow();
    void ExitGame();
    /// Saves the game in progress as it stands, for the program's end.
    void SaveGame();
    /// Shows the window, raises it above the others and gives it the keyboard: another start of
    /// the program asked for it.
    void BringToFront();
    /// The box that says the game could not be saved, while it is open; null otherwise.
    QWidget* saveFailureBox() const { return saveFailureBox_; }

    Game& game() { return game_; }
    const GameState& shownGame() const override { return game_.state(); }
    bool picksHere() const override {
        return !AtTable() || network_->PlaysHere(game_.state().currentSeat);
    }
    /// What the window shows: board, labels and marbles (the buttons are widgets of their own),
    /// in device pixels: the window's size times its device pixel ratio.
    const QImage& frame() const { return surface_.frame(); }
    /// The seat labels and the status line as the frame shows them.
    const Labels& labels() const { return surface_.labels(); }
    PictureButton* button(int id) const;
    /// The whole name of the seat whose plate is at `at` (window pixels) when the plate shows it
    /// cut short; empty elsewhere.
    QString PlateToolTip(QPoint at);
    /// The loaded pictures, loading them first when they are pending or were made for another
    /// device pixel ratio than the window's.
    const Pictures& pictures() { return surface_.pictures(); }
    /// The game's timers, clock and die.
    WindowPacer& pacer() { return pacer_; }

    // BoardView
    void RepaintAll() override;
    void RepaintRollDie() override;
    void EnableRollDie(bool enabled) override;
    void ChangeBoardLook() override;
    void ShowStatusText(const std::string& text) override;
    void RedrawMarbleArea(int m, const Rect& previous) override;
    void DrawMarble(const Rect& hole, int colour) override;
    void RestoreHole(const Rect& hole) override;
    // Questions
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    // SoundOut
    void PlaySound(Sound sound, bool synchronous) override;
    // WindowPlace
    Rect WindowRect() override;
    Rect ScreenAt(Point pointer) override;
    void MoveWindow(std::int32_t left, std::int32_t top) override;
    // GameEvents: a person's pick of a marble that cannot move is answered with a warning.
    void Refused(const Input& input, Refusal reason) override;
    void Won(int seat) override;

protected:
    /// A tooltip over a seat plate whose name is cut short gives the whole name.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Left and Right offer the next movable marble, Enter and Space move the offered one.
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab inside the board goes through the movable marbles before it leaves the board.
    bool focusNextPrevChild(bool next) override;
    /// The offer's ring shows whether the board has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// A new language: the status line is worded again and shown.
    void changeEvent(QEvent* event) override;

private:
    void CreateButtons();
    void CreateAccelerators();
    /// Places the Labels and the six buttons for the current scale.
    void LayOutControls();
    /// Sizes the window for the current scale and centres it on the available area of the
    /// screen it is on (the primary screen before it is first shown).
    void PlaceWindow();
    /// After a command that changes the game, the focus goes back to the board.
    void ReturnFocusToBoard();
    /// Every composition of the welcome display restarts its timer.
    void WelcomeComposed();
    /// A modal box with `buttons`, the application's name as caption and `text` as plain text.
    int ShowBox(const std::string& text, MessageIcon icon, int buttons);
    /// Opens the audio output and loads the clips, once.
    SoundPlayer& Sounds();
    /// Says in a box that leaves the keyboard on the board that the game could not be saved.
    void ShowSaveFailure(const QString& reason);
    /// Says in a box that leaves the keyboard on the board what became of the record of games.
    void ShowRecordMessage(const QString& message);
    /// Speaks the stored language choice (the desktop's language when none is stored).
    void UseLanguage(const QString& choice);
    /// Draws the buttons' captions in the language in use and repaints the buttons.
    void Recaption();
    // A game at a table (network_window.cpp).
    /// Whether a game at a table is played here now, and whether this window is its host.
    bool AtTable() const { return network_ && network_->playing(); }
    bool TableGuest() const { return AtTable() && network_->role() == NetworkPlay::Role::Guest; }
    void TableBegun();
    void TableEnded(const std::optional<SavedGame>& kept);
    /// A tick of the game's timers; a roll at a table waits for the face its die round agrees.
    void Tick(int id);
    void RollWhenFaceReady();
    /// Says `text` in a box that leaves the keyboard on the board and the play going.
    void SayAside(const QString& text);
    /// New Game and the options at a table: the host's only.
    bool RefusedAtTable();
    void NewTableGame();
    /// The options at a table: the host's looks here, and the seats' names, colours and skills
    /// for every machine; the number of players and who plays each seat are the table's.
    void TableOptions();
    void LookAtTable();

    SettingsStore& store_;
    // Games are written on the writer's own thread, once they have ended.
    RecordWriter recordWriter_;
    Autosave autosave_;  // before the game, which tells it of every turn boundary
    // Before the game too, which tells it of every move.
    MoveAnnouncer announcer_{*this};
    WindowPacer pacer_;
    // The die the game rolls: the window's own, or a table's agreed faces.
    SuppliedFaces tableFaces_;
    SwitchedDie die_{pacer_.die()};
    // Before the game, whose texts they word.
    Translation translation_;
    TranslatedWording wording_;
    TableWording tableWording_{wording_};
    Game game_;
    GameSummary summary_;
    BoardSurface surface_;
    std::array<PictureButton*, 6> buttons_{};
    std::unique_ptr<SoundPlayer> sounds_;  // made on first need: the audio system is slow to open
    std::unique_ptr<HelpViewer> help_;
    QPointer<QWidget> saveFailureBox_;
    std::unique_ptr<NetworkPlay> network_;
    std::array<std::unique_ptr<TableSeat>, kSeatCount> tableSeats_;
    NetworkDialog* networkDialog_ = nullptr;
    QTimer tableLook_;             // once a second while a machine is away or a die round waits
    bool rollWaiting_ = false;     // a roll's tick waits for its face
    bool tableWon_ = false;        // a seat has won a game at the table
    bool showingWaiting_ = false;  // the status line says whom the table waits for
};

}  // namespace tarko
