// What happened in a game, told as it happens: for headless runs that log or count the play, and
// for the window, which saves the game at every turn boundary. Every hook does nothing unless
// overridden.
#pragma once

namespace tarko {

class GameEvents {
public:
    virtual ~GameEvents() = default;

    /// A game has begun with `firstSeat` to play first.
    virtual void GameBegun(int /*firstSeat*/) {}
    /// `seat` has rolled `dieValue`.
    virtual void Rolled(int /*seat*/, int /*dieValue*/) {}
    /// Marble `marble` of `seat` has moved from hole `fromHole` to hole `toHole` (72 when its last
    /// step went into the center hole).
    virtual void Moved(int /*seat*/, int /*marble*/, int /*fromHole*/, int /*toHole*/) {}
    /// The move just told has captured `marble`, which is now back on start hole `toHole`.
    virtual void Captured(int /*marble*/, int /*toHole*/) {}
    /// `seat` could not move and rolled no 6: the turn has passed.
    virtual void Passed(int /*seat*/) {}
    /// `seat` has all four marbles home.
    virtual void Won(int /*seat*/) {}
    /// The game has reached a turn boundary (a turn begins, or a person's pick is awaited with the
    /// die shown): Game::CaptureGame() now gives the saved game that goes on exactly from here.
    virtual void TurnBoundary() {}
};

}  // namespace tarko
