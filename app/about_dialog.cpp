#include "app/about_dialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "app/dialog_units.h"
#include "app/icon.h"

namespace tarko {
namespace {

// The two lines of the maker's notice, carried in the resources.
QStringList NoticeLines() {
    QFile file(QStringLiteral(":/tarko/notice.txt"));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    while (lines.size() < 2) {
        lines.append(QString());
    }
    return lines;
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About Tarko"));
    const DialogUnits units(fontMetrics());
    setFixedSize(units.X(164), units.Y(69));

    auto* icon = new QLabel(this);
    const QRect iconRect = units.Rect(11, 17, 20, 20);
    icon->setPixmap(TarkoIcon().pixmap(iconRect.size()));
    icon->setGeometry(iconRect);

    units.Place(PlainLabel(QString::fromLatin1(kVersionText), this), 46, 10, 74, 8);
    const QStringList notice = NoticeLines();
    units.Place(PlainLabel(notice[0].trimmed(), this), 46, 20, 62, 8);
    units.Place(PlainLabel(notice[1].trimmed(), this), 46, 30, 83, 8);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    units.Place(ok, 125, 7, 32, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

}  // namespace tarko
