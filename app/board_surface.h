// The window's picture of the game: the pictures of the board style, the five labels and the frame
// they are composed into, drawn from the game state, whole or one hole at a time, and shown on the
// window at once.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "game/game.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/scene.h"

namespace tarko {

class BoardSurface {
public:
    /// Draws `state` onto `window`; `composed` runs after every composition of the whole frame.
    BoardSurface(QWidget& window, const GameState& state, std::function<void()> composed);

    /// The loaded pictures, loading them first when they are pending or were made for another
    /// device pixel ratio than the window's.
    const Pictures& pictures();
    /// The style or size has changed: the pictures are loaded again at once.
    void ReloadPictures();
    /// Draws `captions` on the buttons from now on (the button surface is redrawn once, here).
    void SetCaptions(const ButtonCaptions& captions) { pictures_.SetCaptions(captions); }
    /// Gives the pictures back; the next use loads them again.
    void ReleasePictures();

    /// What the window shows: board, labels and marbles, in device pixels.
    const QImage& frame() const { return frame_; }
    const Labels& labels() const { return labels_; }
    /// Takes the labels' places and texts from the game again (a new size).
    void UpdateLabels();

    /// Composes the whole frame from the game state.
    void Compose();
    /// Composes the frame and shows it at once.
    void ShowAll();
    /// Serves a paint event of the window over `area`: a paint asked for by the system composes
    /// the frame anew, an immediate drawing has already changed it.
    void Paint(const QRect& area);

    // The immediate drawings, each shown at once.
    void ShowStatusText(const std::string& text);
    /// Draws again the seat labels whose shown name has changed (a default name in a new
    /// language).
    void ShowSeatNames();
    void RedrawMarbleArea(int m, const Rect& previous);
    void DrawMarble(const Rect& hole, int colour);
    void RestoreHole(const Rect& hole);

private:
    /// What the painter draws: the game's board, the labels, the welcome display and the offer.
    Scene CurrentScene() const;
    /// Brings the frame up to date (size and pictures) and returns it.
    QImage& CurrentFrame();
    /// Shows `rect` of the frame on the screen at once.
    void ShowNow(const QRect& rect);

    QWidget& window_;
    const GameState& state_;
    std::function<void()> composed_;
    Pictures pictures_;
    bool picturesPending_ = true;
    Labels labels_{};
    QImage frame_;
    bool immediatePaint_ = false;
};

}  // namespace tarko
