// A button of the main window that shows its face from the button surface: raised, or pressed
// while held down; a disabled or focused button looks raised, and no focus frame is drawn.
#pragma once

#include <QAbstractButton>
#include <functional>

#include "game/game.h"
#include "ui/pictures.h"

namespace tarko {

class PictureButton : public QAbstractButton {
public:
    using PicturesSource = std::function<const Pictures&()>;

    /// `pictures` gives the loaded pictures when the button paints; `state` gives the die.
    PictureButton(int id, PicturesSource pictures, const GameState& state, QWidget* parent);

    int id() const { return id_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int id_;
    PicturesSource pictures_;
    const GameState& state_;
};

}  // namespace tarko
