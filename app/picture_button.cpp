#include "app/picture_button.h"

#include <QPainter>

#include "ui/buttons.h"

namespace tarko {

PictureButton::PictureButton(int id, PicturesSource pictures, DieSource die, QWidget* parent)
    : QAbstractButton(parent), id_(id), pictures_(std::move(pictures)), die_(std::move(die)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int face = die_();
    const Pictures& pictures = pictures_();
    // The faces are in device pixels: drawn one to one, however many there are to a widget pixel.
    painter.scale(1.0 / pictures.ratio(), 1.0 / pictures.ratio());
    DrawButton(painter, id_, isDown(), face != 0, face, pictures);
}

}  // namespace tarko
