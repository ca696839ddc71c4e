// Everything the game flow needs from the platform, as one narrow interface. The main window
// implements it with Qt, the tests with a fake on virtual time, tarko-sim with an instant host.
#pragma once

#include <cstdint>
#include <string>

#include "rules/board.h"

namespace tarko {

enum class TimerId : int { Welcome = 1, Roll = 2, Turn = 3 };

enum class Sound : int { Step = 150, Roll = 151, Knock = 152 };

enum class MessageIcon { Warning, Question };

class Host {
public:
    virtual ~Host() = default;

    /// Starts one-shot timer `id`; a pending tick of the same id is replaced.
    virtual void StartTimer(TimerId id, int milliseconds) = 0;
    virtual void StopTimer(TimerId id) = 0;

    /// The 32-bit millisecond tick counter (it wraps around).
    virtual std::uint32_t TickCount() = 0;
    /// Returns once TickCount() has reached `deadline`, handling no input meanwhile.
    virtual void WaitUntil(std::uint32_t deadline) = 0;
    /// The seed of the next die roll: the low 32 bits of the calendar second.
    virtual std::uint32_t DieSeed() = 0;

    /// A modal Yes/No message box; true for Yes. Timers and paints go on while it is open.
    virtual bool AskYesNo(const std::string& text, MessageIcon icon) = 0;
    /// A modal message box with an OK button.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;

    /// Plays a clip; a synchronous play returns when the clip has ended. Called only with sound on.
    virtual void PlaySound(Sound sound, bool synchronous) = 0;

    /// Repaints the whole window now (board, labels, marbles, buttons).
    virtual void RepaintAll() = 0;
    /// Repaints the Roll Die button now, with or without the die as the game state says.
    virtual void RepaintRollDie() = 0;
    virtual void EnableRollDie(bool enabled) = 0;
    /// The board's style or size has changed in the settings: load its pictures and, for a new
    /// size, size and lay out the window again. The window is repainted afterwards.
    virtual void ChangeBoardLook() = 0;
    /// Draws the status line with `text` at once.
    virtual void ShowStatusText(const std::string& text) = 0;
    /// Shows marble m at its current hole and the board where it was drawn last (`previous`).
    virtual void RedrawMarbleArea(int m, const Rect& previous) = 0;
    /// Draws a marble picture of `colour` onto the window at the hole's top left.
    virtual void DrawMarble(const Rect& hole, int colour) = 0;
    /// Copies the hole's square from the board surface to the window: the hole shows empty.
    virtual void RestoreHole(const Rect& hole) = 0;

    /// The window's rectangle in screen coordinates, and moving it.
    virtual Rect WindowRect() = 0;
    /// The geometry, in screen coordinates, of the screen under `pointer` (a point in screen
    /// coordinates), or of the nearest screen when the point lies on none.
    virtual Rect ScreenAt(Point pointer) = 0;
    virtual void MoveWindow(std::int32_t left, std::int32_t top) = 0;
    /// Mouse capture for a window drag: moves and the release reach the window even outside it.
    virtual void CaptureMouse() = 0;
    virtual void ReleaseMouse() = 0;
};

}  // namespace tarko
