// A button of the main window that shows its face from the button surface: raised, or pressed
// while held down; a disabled button looks raised. It takes the keyboard focus only from Tab and
// Shift+Tab, and then shows the focus ring; a click leaves no focus on a button.
#pragma once

#include <QAbstractButton>
#include <QString>
#include <functional>

#include "ui/pictures.h"

namespace tarko {

class PictureButton : public QAbstractButton {
public:
    using PicturesSource = std::function<const Pictures&()>;
    /// The die's face as the Roll Die button shows it: 1 to 6, or 0 when no die is shown.
    using DieShown = std::function<int()>;

    /// `pictures` gives the loaded pictures when the button paints; `die` gives the die.
    PictureButton(int id, PicturesSource pictures, DieShown die, QWidget* parent);

    int id() const { return id_; }
    /// The die face shown on the button: 1 to 6 on Roll Die while it shows one, else 0.
    int dieFace() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// A click hands the keyboard focus back to the window unless this button holds it.
    void mousePressEvent(QMouseEvent* event) override;
    /// Space (as any button) and Enter press the button; the arrow keys go on to the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int id_;
    PicturesSource pictures_;
    DieShown die_;
};

/// The buttons' captions in the language in use: the pictures' own English captions (with their
/// underlined letters and the Roll Die line break) where the name is not translated.
ButtonCaptions TranslatedCaptions();

/// The name a screen reader gives button `id`: its caption as one line without the accelerator
/// mark ("Roll Die"), "Minimise" for the captionless one.
QString ButtonName(int id);

}  // namespace tarko
