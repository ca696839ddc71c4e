// The game flow: a game from New Game to its end, paced by three one-shot timers, with the die,
// the animated moves, the mouse and the end of the game. Inputs come in as values (Apply), what
// happens goes out to the listeners, and the platform is reached through narrow roles.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board_view.h"
#include "game/die_source.h"
#include "game/game_events.h"
#include "game/input.h"
#include "game/pace.h"
#include "game/pacing.h"
#include "game/questions.h"
#include "game/saved_game.h"
#include "game/seat_controller.h"
#include "game/settings.h"
#include "game/sound_out.h"
#include "game/window_place.h"
#include "game/wording.h"
#include "rules/board.h"
#include "rules/skills.h"

namespace tarko {

inline constexpr int kWelcomeMs = 5000;
inline constexpr int kPersonRollMs = 1000;
inline constexpr int kComputerRollMs = 2000;
// The waits of the pace As designed; Timings() gives those of the pace in force.
inline constexpr int kFirstTurnMs = TimingsOf(0).firstTurnMs;
inline constexpr int kNextTurnMs = TimingsOf(0).nextTurnMs;
inline constexpr int kComputerPauseMs = TimingsOf(0).computerPauseMs;
inline constexpr int kStepMs = TimingsOf(0).stepMs;
inline constexpr int kGlideFrameMs = TimingsOf(0).glideFrameMs;

inline constexpr int kNoGameYet = 4;  // the first seat before any game has begun

/// The process-wide game state: options, board and the turn fields.
struct GameState : TurnFields {
    GameState() {
        firstSeat = kNoGameYet;
        dieShown = 1;
    }
    Settings settings;
    Board board;
    std::int32_t welcomeShown = 1;
    std::int32_t gameInProgress = 0;
    std::int32_t rollDieEnabled = 0;  // the Roll Die button, disabled when the window is created
    std::string statusText;           // the status line's text
    // The keyboard pick: the marble offered to a person (kNoMarble when none is shown) and the
    // number of the hole its move would end on.
    std::int32_t pickHighlight = kNoMarble;
    std::int32_t pickTargetHole = 0;
};

/// What a game needs around it, each role by itself. The pacing, the questions and the die are
/// always there; a game without a board view, sounds or a window (tarko-sim) shows, plays and
/// moves nothing.
struct GameRoles {
    Pacing& pacing;
    Questions& questions;
    DieSource& die;
    BoardView* view = nullptr;
    SoundOut* sounds = nullptr;
    WindowPlace* window = nullptr;
    const Wording* wording = nullptr;  // English when none is given
};

class Game {
public:
    /// Gives the state its start values, reads the start settings and sets up the board.
    Game(const GameRoles& roles, SettingsStore& store);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Window creation: reads the names and sets the status line to "Welcome to Tarko".
    void OnCreate();

    /// Applies one input when the game is waiting for it, telling the listeners that it was
    /// taken; otherwise refuses it (see Refusal), tells them so and changes nothing. Returns
    /// whether it was taken.
    bool Apply(const Input& input);

    /// The options a new game begins with here: the seats in force, or the stored ones when the
    /// seats came from a saved game; the colours as stored.
    Options NewGameOptions() const;

    /// Goes on with a saved game (one that IsSavedGamePlayable accepts) in place of the welcome
    /// display, with the saved seats until the game ends: the status line names the current
    /// seat, a person who had rolled picks, a person's turn enables Roll Die and a computer's
    /// turn starts with its usual pause. The board keeps the size of the options.
    void ResumeGame(const SavedGame& saved) { Apply(ResumeInput{saved}); }
    /// The game in progress to be saved: as it stands (at a turn boundary, as it is told to the
    /// events), or while a move or the options are being carried out, as it stood at its last turn
    /// boundary; nothing when no game is in progress.
    std::optional<SavedGame> CaptureGame() const;
    /// A saved game was found that could not be read: the status line says so in place of the
    /// welcome text (window creation only).
    void ReportUnreadableSavedGame();

    /// New Game by the person here: ends the welcome display, asks "Quit this game?" while a game
    /// runs, and on Yes (or with no game) applies a new game with NewGameOptions().
    void OnNewGame();
    /// Roll Die: a person's roll, taken only while the Roll Die button is enabled.
    void OnRollDie() { Give(RollInput{}); }
    /// A tick of timer 1 (welcome), 2 (roll, then the dispatch) or 3 (a computer seat's turn).
    void OnTimer(int id);
    /// A press picks one of the current seat's marbles while a pick is awaited; any other press
    /// begins a window drag.
    void OnLButtonDown(Point point);
    /// Moves the window with the drag, kept on the screen under the pointer.
    void OnMouseMove(Point point);
    /// Ends any drag.
    void OnLButtonUp() { dragging_ = 0; }

    /// The keyboard pick, while a person's pick is awaited: offers the current seat's next
    /// movable marble (`direction` +1) or the previous one (-1), going round the ends when `wrap`
    /// is set; the first key offers the first (or last) one. False when nothing changed.
    bool OnPickNext(int direction, bool wrap = true);
    /// Moves the offered marble exactly as a click on it would; with none offered yet it offers
    /// the first movable marble instead. Does nothing while no pick is awaited.
    void OnPickChosen();
    /// The current seat's marbles that the die lets move, one per destination (of the waiting
    /// marbles the one that would leave), in table order; empty while no pick is awaited.
    std::vector<int> PickCandidates() const;
    /// Before the window is first placed: when the stored size's window would not fit in `area`
    /// (the screen's available area), this run uses the 640 x 480 size instead. The stored size
    /// is kept, and an OK in the options that leaves the size alone writes it back unchanged.
    void FitSizeToScreen(const Rect& area);
    /// The size the store holds when this run uses a smaller one, else 0.
    int storedScale() const { return storedScale_; }

    /// The options pause: stops the roll and turn timers.
    void PauseForOptions();
    /// The options as they stand, for the options dialog.
    Options CurrentOptions() const;
    /// The options dialog's OK: stores the options (one flush), gives the marbles their colours,
    /// fits the board to a new size (kept during a game, set up afresh otherwise) and lets the
    /// view show a new style or size; a changed player count applies at once with no game in
    /// progress, else after "Start a new game?" (kept as it was on No). Then the turn resumes.
    void ApplyOptions(const Options& chosen) { Apply(OptionsInput{chosen, std::nullopt}); }
    /// The options resume: re-enables a person's Roll Die or restarts a computer seat's turn.
    void ResumeAfterOptions();
    /// The options dialog's OK at a table, for this machine's own looks: the board style and
    /// size, sound, pace and marks are applied and stored (one flush) as the dialog's OK does,
    /// while the stored seats stay as they were and the turn under way goes on untouched.
    void ApplyLooks(const Settings& chosen);
    /// The host's options at a table, the same on every machine: the seats' names and colours and
    /// the computer's skills change in the game under way. Who plays each seat, the number of
    /// players, the looks and the store stay as they are, and the turn under way goes on.
    void ApplyTableOptions(const Options& chosen);

    /// The turn text of a seat: "<name><suffix> turn."
    std::string TurnText(int seat) const;
    /// The text of a passed turn: "<old name> can't move. <new name><suffix> turn."
    std::string CannotMoveText(int oldSeat, int newSeat) const;
    /// Words the status line again in the wording's language (after it changed) and shows it.
    void Reword();

    /// Adds a listener told of every step of the play; it must outlive the game or be removed.
    void AddListener(GameEvents& events);
    void RemoveListener(GameEvents& events);
    /// Sends the rolls and picks of the person here to `route` in place of Apply (a game at a
    /// table, where another machine may order them); none: applied here at once.
    void RoutePersonInputs(std::function<void(const Input&)> route) {
        personInputs_ = std::move(route);
    }
    /// Shows `text` on the status line until the game words it again (Reword words it back).
    void SayOnStatusLine(const std::string& text);

    /// Hands seat `seat`'s decisions to `controller` (the person here unless set); it must
    /// outlive the game.
    void SetController(int seat, SeatController& controller);

    /// The game as it stands; only the game itself changes it.
    const GameState& state() const { return state_; }

    /// Whether a window drag is under way.
    bool dragging() const { return dragging_ != 0; }

private:
    friend class GameTestAccess;  // the tests arrange positions through it

    // Each input, applied once Apply has found the game waiting for it.
    void StartNewGame(const Options& options);
    /// An input of the person here: applied, or sent where RoutePersonInputs said.
    void Give(const Input& input);
    void RollRequested();
    void TakePick(int b);
    void ApplyChosenOptions(const OptionsInput& input);
    void Resume(const SavedGame& saved);
    /// Why `input` cannot be applied now, if it cannot.
    std::optional<Refusal> RefusalOf(const Input& input) const;

    /// Shows marble m (kNoMarble: none) as the keyboard pick's offer.
    void SetPickHighlight(int m);
    /// Offers a person's first movable marble right after the roll, once the person plays by keys.
    void OfferFirstPick();
    /// After `seat` has moved: the win check, another roll after a 6, or the next seat's turn.
    void FinishMove(int seat);
    /// Makes `currentSeat` the next seat that takes part in the game.
    void AdvanceSeat();
    /// Carries marble m, animated, to `destination` (the rules' answer for the die value), then
    /// sends a marble it landed on back to its start area. Returns when all have arrived.
    void MoveMarble(int m, const Rect& destination);
    /// The hole the last step of m's move enters: `proposed`, or the center hole when m stands on
    /// its seat's gate and the seat's rule (or its controller's answer) takes it in.
    Rect OfferCenterHole(const Rect& proposed, int m);
    /// When `seat` has all four marbles home: ends the game, announces the win and offers another
    /// game; true then, else false.
    bool CheckGameOver(int seat);
    /// Rebuilds the layout for the settings' scale and puts every marble on its start hole with
    /// `colours`.
    void SetUpBoard(const std::array<int, kSeatCount>& colours);
    /// Moves every marble to the same hole at the settings' (new) scale, keeping the game going.
    void RescaleBoard();
    /// A changed player count: applied at once with no game in progress, else when the person
    /// has answered "Start a new game?" with Yes; true when a new board was set up.
    bool ApplyPlayerCount(int oldPlayerCount, bool startNewGame);
    /// The size to store for the options chosen over `oldScale`: the stored one while this run
    /// uses a smaller size that the options left alone.
    std::int32_t StoredScale(std::int32_t oldScale);
    /// Fits the board to a size changed since `old` (kept marble by marble during a game, set up
    /// afresh otherwise) and lets the view show a new size or style.
    void ShowNewLook(const Settings& old);

    /// The waits of the settings' pace.
    Timings Waits() const { return TimingsOf(state_.settings.pace); }
    void Pause(int milliseconds);
    void WaitFrom(std::uint32_t start, int milliseconds);
    void WelcomeTick();
    void TurnTick();
    void RollTick();
    void PlayComputerTurn();
    void HandOver(const HandOverInput& handOver);
    void CarryMarble(int m, const Rect& destination, bool captured);
    void Glide(int m, const Rect& destination);
    bool StepAlong(int m);
    void SetStatus(const Words& words);   // stores and draws at once
    void WordStatus(const Words& words);  // stores only
    Words TurnWords(int seat) const;
    std::string Say(const Words& words) const { return wording_.Say(words); }
    void StartNextTurn(int seat);  // Roll Die for a person, the turn timer for a computer
    /// The game as it stands, as a saved game.
    SavedGame Snapshot() const;
    /// Keeps the game as it stands as the resume point and tells the listeners.
    void ReachTurnBoundary();
    void EnableRollDie(bool enabled);
    void PlaySound(Sound sound, bool synchronous);
    bool IsHuman(int seat) const { return state_.settings.isHuman[seat] == 1; }
    Skill SkillOf(int seat) const { return static_cast<Skill>(state_.settings.skill[seat]); }
    /// Draws on the board view, when there is one: Show(&BoardView::RepaintAll).
    template <typename... Params, typename... Args>
    void Show(void (BoardView::*draw)(Params...), Args&&... args) {
        if (view_ != nullptr) {
            (view_->*draw)(args...);
        }
    }
    /// Tells every listener: Tell(&GameEvents::Won, seat).
    template <typename... Params, typename... Args>
    void Tell(void (GameEvents::*hook)(Params...), Args&&... args) {
        for (GameEvents* listener : listeners_) {
            (listener->*hook)(args...);
        }
    }

    Pacing& pacing_;
    Questions& questions_;
    const Wording& wording_;
    std::optional<Words> statusWords_;
    DieSource& die_;
    BoardView* view_;
    SoundOut* sounds_;
    WindowPlace* window_;
    SettingsStore& store_;
    GameState state_;
    std::vector<GameEvents*> listeners_;
    PersonHere personHere_;
    std::function<void(const Input&)> personInputs_;
    std::array<SeatController*, kSeatCount> controllers_{};
    std::int32_t dragging_ = 0;
    bool keyboardPicking_ = false;  // the keys were used to play since the last press on the board
    Point dragOrigin_{};
    // A computer seat's own answer to the center hole for the move under way, when its skill has
    // one (Classic's rule answers otherwise): 1 in, 0 past, -1 none.
    std::int32_t centerPlan_ = -1;
    // Above 0 while a move or the options are being carried out: the state is between rest points.
    std::int32_t unsettled_ = 0;
    // The game's seats came from a saved game: the stored options are read again at New Game.
    bool seatsFromSave_ = false;
    SavedGame lastBoundary_{};  // the game at its last turn boundary
    // The stored size while a smaller one stands in for it on this screen, else 0.
    std::int32_t storedScale_ = 0;
};

}  // namespace tarko
