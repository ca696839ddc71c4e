// The window as a screen reader reads it: the six buttons by name (the Roll Die button also with
// the die it shows), the seat labels, the status line as a live text, and the board whose
// children are the marbles in play, the keyboard pick's offer as the focused one.
#pragma once

namespace tarko {

class GameWindow;

/// Installs the factory that gives the picture buttons and the main window their accessible
/// interfaces; once per process, before the window is shown.
void InstallAccessibility();

/// Tells a listening screen reader what has changed in `window` since it was last told: the
/// status line's text (announced), the names, the marbles' places, the keyboard pick's offer
/// (the focused marble) and the die on the Roll Die button. Does nothing while none listens.
void AnnounceChanges(GameWindow& window);

}  // namespace tarko
