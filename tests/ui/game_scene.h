// The painter's inputs made from a game state, so that the tests can arrange a game's position
// and paint it as the window does.
#pragma once

#include <QPainter>

#include "game/game.h"
#include "ui/board_painter.h"
#include "ui/buttons.h"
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

// The frame with the six buttons drawn at their places, as the window shows it, the seats' marks
// drawn or not as `marks` says.
inline QImage WindowPicture(const GameState& state, const Pictures& pictures, bool marks = false) {
    QImage frame;
    const Labels labels = MakeLabels(state);
    PaintWindow(frame,
                Scene{state.board, labels, state.welcomeShown == 1, kNoMarble, 0, true, marks},
                pictures);
    QPainter painter(&frame);
    for (int id : kButtonIds) {
        const Rect r = ButtonRect(id, pictures.scale());
        painter.save();
        painter.translate(r.left, r.top);
        DrawButton(painter, id, id == kExitId, state.dieShown == 1, state.dieValue, pictures);
        painter.restore();
    }
    return frame;
}

}  // namespace tarko
