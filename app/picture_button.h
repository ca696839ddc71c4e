// A button of the main window that shows its face from the button surface: raised, or pressed
// while held down; a disabled or focused button looks raised, and no focus frame is drawn.
#pragma once

#include <QAbstractButton>
#include <functional>

#include "ui/pictures.h"

namespace tarko {

class PictureButton : public QAbstractButton {
public:
    using PicturesSource = std::function<const Pictures&()>;
    /// The die's face as the Roll Die button shows it: 1 to 6, or 0 when no die is shown.
    using DieSource = std::function<int()>;

    /// `pictures` gives the loaded pictures when the button paints; `die` gives the die.
    PictureButton(int id, PicturesSource pictures, DieSource die, QWidget* parent);

    int id() const { return id_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int id_;
    PicturesSource pictures_;
    DieSource die_;
};

}  // namespace tarko
