// A host for tests on virtual time: timers fire in deadline order when the test lets time run,
// waits move the clock on, and every call that shows or plays something is recorded.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_events.h"
#include "game/placement.h"

namespace tarko::testing {

enum class Call {
    StartTimer,
    StopTimer,
    Wait,
    AskYesNo,
    ShowMessage,
    PlaySound,
    RepaintAll,
    RepaintRollDie,
    EnableRollDie,
    ChangeBoardLook,
    ShowStatusText,
    RedrawMarbleArea,
    DrawMarble,
    RestoreHole,
    MoveWindow,
};

/// One call of the host, at a virtual time. What `value`, `rect` and `text` hold depends on the
/// call: the timer id and interval, the sound, the die shown (0 for none), the marble and its
/// hole, the previous Rect, the colour, the enabled flag, the text of a box or of the status line.
struct Record {
    Call call;
    std::uint32_t time = 0;
    int value = 0;
    int extra = 0;
    Rect rect{};
    Rect previous{};
    std::string text;
};

/// How the test answers the next message box, and how long virtual time runs while it is open.
struct BoxAnswer {
    bool yes = true;
    std::uint32_t runMs = 0;
};

/// Every role a game has, on virtual time; a refused pick shows its warning as the window does.
class FakeHost final : public Pacing,
                       public Questions,
                       public DieSource,
                       public BoardView,
                       public SoundOut,
                       public WindowPlace,
                       public GameEvents {
public:
    /// The roles of a game played on this host.
    GameRoles Roles() { return GameRoles{*this, *this, *this, this, this, this}; }
    /// The game whose timers fire and whose state the records read; the host listens to it.
    void Attach(Game& game) {
        game_ = &game;
        game.AddListener(*this);
    }

    /// Lets `ms` of virtual time pass, firing every timer that falls due, in deadline order.
    void RunFor(std::uint32_t ms);
    bool IsPending(TimerId id) const { return timers_[Index(id)].pending; }
    std::uint32_t DeadlineOf(TimerId id) const { return timers_[Index(id)].deadline; }

    /// The die values of the next rolls; once they are used up, rolls follow a fixed seed series.
    void QueueDice(std::initializer_list<int> values);
    /// Starts the fixed seed series at `first` (1 unless set).
    void SeedDice(std::uint32_t first) { nextSeed_ = first; }

    std::vector<Record> Calls(Call call) const;
    std::vector<std::string> StatusTexts() const;
    std::vector<std::string> BoxTexts() const;
    void ClearLog() { log.clear(); }

    // The roles
    void StartTimer(TimerId id, int milliseconds) override;
    void StopTimer(TimerId id) override;
    std::uint32_t TickCount() override { return now; }
    void WaitUntil(std::uint32_t deadline) override;
    int NextFace() override;
    bool AskYesNo(const std::string& text, MessageIcon icon) override;
    /// A refused pick of a person shows "You can't move that marble!", as in the window.
    void Refused(const Input& input, Refusal reason) override;
    void PlaySound(Sound sound, bool synchronous) override;
    void RepaintAll() override;
    void RepaintRollDie() override;
    void EnableRollDie(bool enabled) override;
    void ChangeBoardLook() override;
    void ShowStatusText(const std::string& text) override;
    void RedrawMarbleArea(int m, const Rect& previous) override;
    void DrawMarble(const Rect& hole, int colour) override;
    void RestoreHole(const Rect& hole) override;
    Rect WindowRect() override { return window; }
    Rect ScreenAt(Point pointer) override { return ScreenUnder(screens, pointer); }
    void MoveWindow(std::int32_t left, std::int32_t top) override;

    std::uint32_t now = 0;
    std::deque<BoxAnswer> answers;  // a box with no answer left is answered Yes at once
    Rect window{100, 50, 740, 530};
    std::vector<Rect> screens{{0, 0, 1024, 768}};
    std::vector<Record> log;

private:
    struct Timer {
        bool pending = false;
        std::uint32_t deadline = 0;
        std::uint64_t order = 0;
    };
    static int Index(TimerId id) { return static_cast<int>(id) - 1; }
    void Add(Call call, int value = 0, int extra = 0, Rect rect = {}, Rect previous = {},
             std::string text = {});

    Game* game_ = nullptr;
    std::array<Timer, 3> timers_{};
    std::uint64_t order_ = 0;
    std::deque<int> dice_;
    std::uint32_t nextSeed_ = 1;
};

/// The length of a clip in milliseconds, which a synchronous play waits.
std::uint32_t ClipMs(Sound sound);

}  // namespace tarko::testing
