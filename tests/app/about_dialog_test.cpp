// The about box: its caption, the version line, the maker's notice and the OK button.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <string_view>

#include "app/about_dialog.h"
#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

// Opens the about box through the window's own command and reads it while it is up. A handler is
// armed with WhenModal first; Command then runs the event loop in which that handler copies the
// caption and label texts and clicks the button, and the copies are compared once Command has
// returned. One test takes the expected notice from the program's resource, the other builds a new
// window for each language setting.
class AboutTest : public AppTest {};

TEST_F(AboutTest, ShowsVersionAndNoticeAndClosesWithOk) {
    QFile notice(QStringLiteral(":/tarko/notice.txt"));
    ASSERT_TRUE(notice.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the piece after a final newline, so a two-line notice gives 2
    // entries and not 3.
    const QStringList noticeLines =
        QString::fromUtf8(notice.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(noticeLines.size(), 2);

    Open();
    QString caption;
    QStringList texts;
    // The handle must be kept in a variable: the poll holds it only weakly, so dropping it would
    // end the wait and leave the box unanswered.
    const auto pending = WhenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        caption = modal->windowTitle();
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            // A label without text, such as one that holds a picture, adds no entry, so the list
            // can be compared as a whole and in order.
            if (!label->text().isEmpty()) {
                texts.append(label->text());
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
            }
        }
        auto* ok = modal->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        // The click closes the box, which lets the command below return.
        ok->click();
    });
    window().Command(kAboutCommand);
    EXPECT_EQ(caption, "About Tarko");
    EXPECT_EQ(texts, (QStringList{"Tarko  -  Version 2.0", noticeLines[0].trimmed(),
                                  noticeLines[1].trimmed()}));
}

// The about box speaks the window's language; the product's name, its version number and the
// maker's name stay as they are.
TEST_F(AboutTest, SpeaksTheWindowsLanguageAndKeepsTheProductsName) {
    // The empty code stands for a setting without a value and expects the same texts as "en".
    const struct {
        const char *code, *caption, *version, *rights;
    } rows[] = {
        {"", "About Tarko", "Tarko  -  Version 2.0", "All rights reserved."},
        {"en", "About Tarko", "Tarko  -  Version 2.0", "All rights reserved."},
        {"de", "Über Tarko", "Tarko  -  Version 2.0", "Alle Rechte vorbehalten."},
        {"fr", "À propos de Tarko", "Tarko  -  Version 2.0", "Tous droits réservés."},
        {"es", "Acerca de Tarko", "Tarko  -  Versión 2.0", "Todos los derechos reservados."},
        {"it", "Informazioni su Tarko", "Tarko  -  Versione 2.0", "Tutti i diritti riservati."},
        {"pt_BR", "Sobre o Tarko", "Tarko  -  Versão 2.0", "Todos os direitos reservados."},
        {"nl", "Over Tarko", "Tarko  -  Versie 2.0", "Alle rechten voorbehouden."},
        {"pl", "O grze Tarko", "Tarko  -  Wersja 2.0", "Wszelkie prawa zastrzeżone."},
        {"ru", "О программе Tarko", "Tarko  -  Версия 2.0", "Все права защищены."},
        {"ja", "Tarkoについて", "Tarko  -  バージョン 2.0", "無断転載を禁じます。"},
        {"zh_CN", "关于 Tarko", "Tarko  -  版本 2.0", "保留所有权利。"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // Open replaces the settings file and the store before it replaces the window, so the
        // window built over the old store has to go first.
        window_.reset();
        // For the "de" row the file reads "[tarko]", then "language=de".
        Open(QByteArray("[tarko]\nlanguage=") + row.code + "\n");
        QString caption;
        QStringList texts;
        const auto pending = WhenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            caption = modal->windowTitle();
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) {
                    texts.append(label->text());
                }
            }
            // A picture is written only when the variable names a folder, and only for German. The
            // string_view makes the comparison one of characters; two plain char pointers would be
            // compared by address.
            if (const char* grab = std::getenv("TARKO_UI_GRAB_DIR");
                grab != nullptr && row.code == std::string_view("de")) {
                QDir().mkpath(QString::fromLocal8Bit(grab));
                modal->grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/about-de.png"));
            }
            modal->findChild<QPushButton*>()->click();
        });
        window().Command(kAboutCommand);
        EXPECT_EQ(caption, QString::fromUtf8(row.caption));
        // Stops here on a wrong count, because the lines below index up to texts[2].
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts[0], QString::fromUtf8(row.version));
        EXPECT_EQ(texts[1], "Copyright (C) 2026 Vellicor");
        EXPECT_EQ(texts[2], QString::fromUtf8(row.rights));
    }
}

}  // namespace
}  // namespace tarko
