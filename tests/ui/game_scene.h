// The painter's inputs made from a game state, so that the tests can arrange a game's position
// and paint it as the window does.
#pragma once

#include "game/game.h"
#include "ui/board_painter.h"
#include "ui/labels.h"

namespace tarko {

inline Labels MakeLabels(const GameState& state) {
    return MakeLabels(state.settings.scale, state.settings.playerName, state.statusText);
}

inline void PaintWindow(QImage& frame, const GameState& state, const Labels& labels,
                        const Pictures& pictures) {
    PaintWindow(frame, Scene{state.board, labels, state.welcomeShown == 1}, pictures);
}

inline QRect RedrawMarbleArea(QImage& frame, const GameState& state, const Labels& labels, int m,
                              const Rect& previous, const Pictures& pictures) {
    return RedrawMarbleArea(frame, Scene{state.board, labels, state.welcomeShown == 1}, m, previous,
                            pictures);
}

}  // namespace tarko
