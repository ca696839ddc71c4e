// A window that shows a game: what the screen reader reads the window through, with no knowledge
// of the window's other work.
#pragma once

#include <QWidget>

#include "game/game.h"

namespace tarko {

class GameWindow : public QWidget {
public:
    using QWidget::QWidget;

    /// The game as the window shows it.
    virtual const GameState& shownGame() const = 0;
    /// Whether the pick awaited is made here: not when another machine at a table plays the seat.
    virtual bool picksHere() const { return true; }
};

}  // namespace tarko
