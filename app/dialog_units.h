// Placing controls by dialog units: a horizontal unit is a quarter of the dialog font's average
// character width, a vertical unit an eighth of its height.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

namespace tarko {

class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics)
        : charWidth_(metrics.averageCharWidth()), charHeight_(metrics.height()) {}

    int X(int units) const { return (units * charWidth_ + 2) / 4; }
    int Y(int units) const { return (units * charHeight_ + 4) / 8; }
    QRect Rect(int x, int y, int width, int height) const {
        return QRect(X(x), Y(y), X(width), Y(height));
    }
    /// Gives `widget` the rectangle of (x, y, width, height) in dialog units.
    void Place(QWidget* widget, int x, int y, int width, int height) const {
        widget->setGeometry(Rect(x, y, width, height));
    }

private:
    int charWidth_;
    int charHeight_;
};

}  // namespace tarko
