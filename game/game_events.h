// What happened in a game, told once as it happens to every listener: the window's extras (the
// warning for a refused pick), the autosave, the screen reader, tarko-sim's log and tally, a
// recorder of the inputs. Every hook does nothing unless overridden.
#pragma once

#include <string_view>

#include "game/input.h"
#include "game/saved_game.h"

namespace tarko {

class GameEvents {
public:
    virtual ~GameEvents() = default;

    /// An input has been accepted and is being applied (a center-hole answer once given).
    virtual void InputTaken(const Input& /*input*/) {}
    /// An input has been refused for `reason`; nothing has changed.
    virtual void Refused(const Input& /*input*/, Refusal /*reason*/) {}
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
    /// The status line now reads `text`.
    virtual void StatusChanged(std::string_view /*text*/) {}
    /// The keyboard pick offers `marble`, whose move would end on hole `toHole`; kNoMarble when
    /// the offer is withdrawn.
    virtual void PickOffered(int /*marble*/, int /*toHole*/) {}
    /// The game has reached a turn boundary (a turn begins, or a person's pick is awaited with the
    /// die shown): `game` is the saved game that goes on exactly from here.
    virtual void TurnBoundary(const SavedGame& /*game*/) {}
};

}  // namespace tarko
