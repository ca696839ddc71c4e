// Placing controls by dialog units: a horizontal unit is a quarter of the dialog font's average
// character width (measured over the 52 letters, rounded up), a vertical unit an eighth of its
// height.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace tarko {

class DialogUnits {
public:
    explicit DialogUnits(const QFontMetrics& metrics)
        : charWidth_(AverageLetterWidth(metrics)), charHeight_(metrics.height()) {}

    /// The average width of the letters A to Z and a to z, rounded up.
    static int AverageLetterWidth(const QFontMetrics& metrics) {
        const int width = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        return (width / 26 + 1) / 2;
    }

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

/// Keeps a label's text whole where this font is wider than the one the layout was made for:
/// widens the label up to `maxWidth` pixels, then makes its font smaller, down to three quarters.
inline void FitLabel(QLabel* label, int maxWidth) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
    if (needed <= label->width()) {
        return;
    }
    label->resize(std::min(needed, std::max(maxWidth, label->width())), label->height());
    QFont font = label->font();
    const qreal smallest = font.pointSizeF() * 3 / 4;
    while (QFontMetrics(font).horizontalAdvance(label->text()) + 1 > label->width() &&
           font.pointSizeF() - 0.5 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
}

}  // namespace tarko
