#include "app/about_dialog.h"

#include <QCoreApplication>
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

// The notice's words that are translated; the maker's name and the year are not.
constexpr const char* kNoticeWords[] = {
    QT_TRANSLATE_NOOP("CAboutDlg", "All rights reserved."),
};

}  // namespace

QString VersionLine() {
    return QCoreApplication::translate("CAboutDlg", "%1  -  Version %2",
                                       "the about box: %1 the game's name, %2 its version number")
        .arg(QLatin1String(kProductName), QLatin1String(kVersionNumber));
}

QString NoticeLine(const QString& line) {
    for (const char* words : kNoticeWords) {
        if (line == QLatin1String(words)) {
            return QCoreApplication::translate("CAboutDlg", words);
        }
    }
    return line;
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QCoreApplication::translate("CAboutDlg", "About Tarko"));
    const DialogUnits units(fontMetrics());
    setFixedSize(units.X(164), units.Y(69));

    auto* icon = new QLabel(this);
    const QRect iconRect = units.Rect(11, 17, 20, 20);
    icon->setPixmap(TarkoIcon().pixmap(iconRect.size()));
    icon->setGeometry(iconRect);

    const QStringList notice = NoticeLines();
    struct Line {
        QString text;
        int y, width, limit;  // the limit keeps clear of the OK button or the box's edge
    };
    // The version line stands beside the OK button (down to y 21), the notice below it.
    for (const Line& line :
         {Line{VersionLine(), 10, 74, 76}, Line{NoticeLine(notice[0].trimmed()), 24, 62, 112},
          Line{NoticeLine(notice[1].trimmed()), 34, 83, 112}}) {
        QLabel* label = PlainLabel(line.text, this);
        units.Place(label, 46, line.y, line.width, 8);
        FitLabel(label, units.X(line.limit));
    }

    auto* ok = new QPushButton(QCoreApplication::translate("CAboutDlg", "OK"), this);
    ok->setDefault(true);
    units.Place(ok, 125, 7, 32, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

}  // namespace tarko
