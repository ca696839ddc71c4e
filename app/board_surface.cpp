// The window's picture of the game, composed and drawn with the board painter.
#include "app/board_surface.h"

#include <QPainter>

#include "app/translated_wording.h"
#include "ui/board_painter.h"
#include "ui/window_layout.h"

namespace tarko {

// The window is kept by reference and must outlive this object. The composed callback runs at the
// end of each Compose without a test, so it must not be empty.
BoardSurface::BoardSurface(QWidget& window, const GameState& state, std::function<void()> composed)
    : window_(window), state_(state), composed_(std::move(composed)) {}

const Pictures& BoardSurface::pictures() {
    // A window moved to a screen of another pixel density draws from pictures made for it.
    const double ratio = window_.devicePixelRatioF();
    // Loading is put off until a picture is needed: after ReleasePictures, on first use, or when
    // the pixel ratio has changed. Otherwise the loaded set is returned as it is.
    if (picturesPending_ || !pictures_.IsLoaded() || pictures_.ratio() != ratio) {
        picturesPending_ = false;
        pictures_.LoadPictures(state_.settings.boardStyle, state_.settings.scale, ratio);
    }
    return pictures_;
}

// Loads at once but leaves the frame alone: at the same size and ratio CurrentFrame keeps the old
// picture until something composes again.
void BoardSurface::ReloadPictures() {
    pictures_.ReleasePictures();
    pictures_.LoadPictures(state_.settings.boardStyle, state_.settings.scale,
                           window_.devicePixelRatioF());
    picturesPending_ = false;
}

void BoardSurface::ReleasePictures() {
    pictures_.ReleasePictures();
    // Makes the next pictures() load again and the next CurrentFrame compose again.
    picturesPending_ = true;
}

void BoardSurface::UpdateLabels() {
    labels_ = MakeLabels(state_.settings.scale, ShownNames(state_.settings.playerName),
                         state_.statusText);
}

Scene BoardSurface::CurrentScene() const {
    // A highlight counts only while a pick is awaited; otherwise the scene gets no marble and hole
    // 0.
    const bool offer = state_.awaitingPick == 1 && state_.pickHighlight != kNoMarble;
    return Scene{state_.board,
                 labels_,
                 state_.welcomeShown == 1,
                 offer ? state_.pickHighlight : kNoMarble,
                 offer ? state_.pickTargetHole : 0,
                 window_.hasFocus(),
                 state_.settings.marks == 1};
}

// The labels come first because the scene is built from them, and the callback last, when the
// frame is complete.
void BoardSurface::Compose() {
    UpdateLabels();
    PaintWindow(frame_, CurrentScene(), pictures());
    composed_();
}

QImage& BoardSurface::CurrentFrame() {
    // Must be read before pictures(), which clears the pending flag and brings the ratio up to
    // date; afterwards the need to compose could no longer be seen.
    const bool pending = picturesPending_ || pictures_.ratio() != window_.devicePixelRatioF();
    const Pictures& loaded = pictures();
    const int scale = state_.settings.scale;
    const QSize size(loaded.ToDevice(kBoardWidth * scale), loaded.ToDevice(kBoardHeight * scale));
    if (frame_.size() != size || pending) {
        Compose();
    }
    return frame_;
}

void BoardSurface::ShowNow(const QRect& rect) {
    if (!window_.isVisible() || rect.isEmpty()) {
        return;
    }
    // repaint() paints before it returns, so the flag covers just this paint. It makes Paint show
    // the frame as drawn; composing there would wipe out a marble drawn in passing that the game
    // state does not hold.
    immediatePaint_ = true;
    window_.repaint(rect);
    immediatePaint_ = false;
}

void BoardSurface::ShowAll() {
    // Composes even while the window is hidden; the flag below then spares Paint from composing a
    // second time.
    Compose();
    if (window_.isVisible()) {
        immediatePaint_ = true;
        window_.repaint();
        immediatePaint_ = false;
    }
}

void BoardSurface::Paint(const QRect& area) {
    if (!immediatePaint_) {
        Compose();
    }
    QPainter painter(&window_);
    // The frame holds device pixels: one to one with the screen's at any ratio.
    painter.drawImage(QRectF(area), frame_, QRectF(pictures_.ToDevice(area)));
}

void BoardSurface::ShowStatusText(const std::string& text) {
    // The frame comes first: it may compose and so rebuild the labels from the game state, which
    // would overwrite a text set before it.
    QImage& frame = CurrentFrame();
    labels_[kStatusLine].text = text;
    ShowNow(tarko::ShowStatusText(frame, labels_[kStatusLine], pictures()));
}

void BoardSurface::ShowSeatNames() {
    QImage& frame = CurrentFrame();
    const std::array<std::string, kSeatCount> names = ShownNames(state_.settings.playerName);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Label& label = labels_[static_cast<std::size_t>(seat)];
        // Only names that differ are drawn. If CurrentFrame has just composed, the labels already
        // hold the new names and nothing is left to do.
        if (label.text != names[static_cast<std::size_t>(seat)]) {
            label.text = names[static_cast<std::size_t>(seat)];
            ShowNow(ShowSeatLabel(frame, label, pictures(),
                                  state_.settings.marks == 1 ? seat : kNoMark));
        }
    }
}

void BoardSurface::RedrawMarbleArea(int m, const Rect& previous) {
    QImage& frame = CurrentFrame();
    // The qualified name is needed, since the member function of the same name hides the
    // painter's; only the area the painter returns is repainted.
    ShowNow(tarko::RedrawMarbleArea(frame, CurrentScene(), m, previous, pictures()));
}

void BoardSurface::DrawMarble(const Rect& hole, int colour) {
    QImage& frame = CurrentFrame();
    // A moving marble is drawn by its colour: its mark is that of the seat playing the colour.
    int mark = kNoMark;
    // The first marble of the colour gives the seat; if none has it, the marble is drawn without a
    // mark.
    if (state_.settings.marks == 1) {
        for (const Marble& marble : state_.board.marbles) {
            if (marble.colour == colour) {
                mark = marble.seat;
                break;
            }
        }
    }
    ShowNow(DrawMarbleAt(frame, hole, colour, pictures(), mark));
}

void BoardSurface::RestoreHole(const Rect& hole) {
    QImage& frame = CurrentFrame();
    ShowNow(tarko::RestoreHole(frame, hole, pictures()));
}

}  // namespace tarko
