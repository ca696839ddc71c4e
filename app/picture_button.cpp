#include "app/picture_button.h"

#include <QPainter>

#include "ui/buttons.h"

namespace tarko {

PictureButton::PictureButton(int id, PicturesSource pictures, const GameState& state,
                             QWidget* parent)
    : QAbstractButton(parent), id_(id), pictures_(std::move(pictures)), state_(state) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawButton(painter, id_, isDown(), state_.dieShown == 1, state_.dieValue, pictures_());
}

}  // namespace tarko
