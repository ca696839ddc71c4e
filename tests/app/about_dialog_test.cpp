// The about box: its caption, the version line, the maker's notice and the OK button.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "app/about_dialog.h"
#include "app_fixture.h"

namespace tarko {
namespace {

using testing::AppTest;
using testing::WhenModal;

class AboutTest : public AppTest {};

TEST_F(AboutTest, ShowsVersionAndNoticeAndClosesWithOk) {
    QFile notice(QStringLiteral(":/tarko/notice.txt"));
    ASSERT_TRUE(notice.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList noticeLines =
        QString::fromUtf8(notice.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(noticeLines.size(), 2);

    Open();
    QString caption;
    QStringList texts;
    const auto pending = WhenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        caption = modal->windowTitle();
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts.append(label->text());
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
            }
        }
        auto* ok = modal->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        ok->click();
    });
    window().Command(kAboutCommand);
    EXPECT_EQ(caption, "About Tarko");
    EXPECT_EQ(texts, (QStringList{"Tarko  -  Version 2.0", noticeLines[0].trimmed(),
                                  noticeLines[1].trimmed()}));
}

}  // namespace
}  // namespace tarko
