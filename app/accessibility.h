// The window as a screen reader reads it: the six buttons by name (the Roll Die button also with
// the die it shows), the seat labels, the status line as a live text, and the board whose
// children are the marbles in play, the keyboard pick's offer as the focused one, and the
// computers' moves as they are made.
#pragma once

#include "game/game_events.h"

namespace tarko {

class GameWindow;

/// Installs the factory that gives the picture buttons and the main window their accessible
/// interfaces; once per process, before the window is shown.
void InstallAccessibility();

/// Tells a listening screen reader what has changed in `window` since it was last told: the
/// status line's text (announced), the names, the marbles' places, the keyboard pick's offer
/// (the focused marble) and the die on the Roll Die button. Does nothing while none listens.
void AnnounceChanges(GameWindow& window);

/// A listener that tells a listening screen reader each move a computer seat makes in `window`'s
/// game, once and in a few words (which marble, how far, what it captured); a person's moves and
/// a game no screen reader listens to are left alone.
class MoveAnnouncer : public GameEvents {
public:
    /// `listening` tells whether a screen reader listens (QAccessible::isActive unless given).
    explicit MoveAnnouncer(GameWindow& window, bool (*listening)() = nullptr)
        : window_(window), listening_(listening) {}

    void Moved(int seat, int marble, int fromHole, int toHole) override;

private:
    GameWindow& window_;
    bool (*listening_)();
};

}  // namespace tarko
