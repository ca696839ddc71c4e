#include "app/picture_button.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/buttons.h"
#include "ui/window_layout.h"

namespace tarko {

PictureButton::PictureButton(int id, PicturesSource pictures, DieShown die, QWidget* parent)
    : QAbstractButton(parent), id_(id), pictures_(std::move(pictures)), die_(std::move(die)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

int PictureButton::dieFace() const {
    return id_ == kRollDieId ? die_() : 0;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int face = dieFace();
    const Pictures& pictures = pictures_();
    painter.save();
    // The faces are in device pixels: drawn one to one, however many there are to a widget pixel.
    painter.scale(1.0 / pictures.ratio(), 1.0 / pictures.ratio());
    DrawButton(painter, id_, isDown(), face != 0, face, pictures);
    painter.restore();
    if (hasFocus()) {
        DrawFocusRing(painter, size(), pictures.scale());
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (!hasFocus() && window()->focusPolicy() != Qt::NoFocus) {
        window()->setFocus(Qt::MouseFocusReason);
    }
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            event->ignore();  // the arrow keys belong to the board's pick, not to the focus
            return;
        default:
            break;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

namespace {

// The button's caption in the player's language as the translator wrote it: with any soft hyphen
// or zero-width space that marks where the caption may break into lines.
QString MarkedName(int id) {
    const ButtonPlace* place = ButtonPlaceOf(id);
    if (place == nullptr) {
        return {};
    }
    // The buttons' captions as a screen reader says them.
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("Buttons", "New Game"), QT_TRANSLATE_NOOP("Buttons", "Options"),
        QT_TRANSLATE_NOOP("Buttons", "Help"),     QT_TRANSLATE_NOOP("Buttons", "Exit"),
        QT_TRANSLATE_NOOP("Buttons", "Roll Die"), QT_TRANSLATE_NOOP("Buttons", "Minimise")};
    if (place->caption[0] == '\0') {
        return QCoreApplication::translate("Buttons", kNames[5]);
    }
    QString name = QString::fromLatin1(place->caption);
    name.remove(QLatin1Char('&'));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QCoreApplication::translate("Buttons", name.toLatin1().constData());
}

}  // namespace

QString ButtonName(int id) {
    QString name = MarkedName(id);
    name.remove(QChar(0x00AD));  // soft hyphen
    name.remove(QChar(0x200B));  // zero-width space
    return name;
}

ButtonCaptions TranslatedCaptions() {
    ButtonCaptions captions = EnglishCaptions();
    ButtonCaptions names;
    bool translated = false;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        QString english = captions[i];
        english.remove(QLatin1Char('&'));
        english.replace(QLatin1Char('\n'), QLatin1Char(' '));
        names[i] = MarkedName(kButtonPlaces[i].id);
        translated = translated || names[i] != english;
    }
    // In a language of its own every caption is drawn from its text, also one spelt as in
    // English ("Options" in French), so that no button alone keeps the pictures' underlined
    // letter.
    return translated ? names : captions;
}

}  // namespace tarko
