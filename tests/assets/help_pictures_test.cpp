// The help's picture of the game window: the English one as it has always been drawn, and in
// each other language the same window with only the buttons' captions, the first seat's default
// name and the status line in that language.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QRect>
#include <QString>

#include "app/language.h"
#include "generated_files.h"
#include "ui/window_layout.h"

namespace tarko::assets_test {
namespace {

// The help pictures are the 640 x 480 window shrunk to 480 pixels wide.
constexpr double kHelpScale = 480.0 / 640.0;

// `r` (window pixels) in the help picture, grown by the pixels the smooth shrinking blurs into.
QRect InHelp(const tarko::Rect& r) {
    const auto at = [](int v) { return static_cast<int>(v * kHelpScale); };
    return QRect(QPoint(at(r.left), at(r.top)), QPoint(at(r.right), at(r.bottom)))
        .adjusted(-2, -2, 2, 2);
}

QRect ButtonColumn() {
    QRect column;
    for (const ButtonPlace& place : kButtonPlaces) {
        if (place.caption[0] != '\0') {
            column |= InHelp(place.rect);
        }
    }
    return column;
}

QRect StatusLine() {
    return InHelp(kLabelPlaces[kStatusLine].text) | InHelp(kLabelPlaces[kStatusLine].plate);
}

// The first seat's label, whose default name "Player" is a word of the language.
QRect FirstSeatLabel() {
    return InHelp(kLabelPlaces[0].text) | InHelp(kLabelPlaces[0].plate);
}

TEST(HelpWindowPicture, EnglishIsDrawnAsBefore) {
    const QByteArray bytes = ReadAll(GeneratedPath(QStringLiteral("help/window.png")));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
              QByteArray("223580d9cdadc87361fd88c1f5f930022075a7ad2eedf45aa61e7686999f4517"));
}

class TranslatedWindowPicture : public testing::TestWithParam<LanguageName> {};

TEST_P(TranslatedWindowPicture, DiffersFromEnglishOnlyInCaptionsFirstNameAndStatusLine) {
    const QImage english = LoadRgb(QStringLiteral("help/window.png"));
    const QImage translated =
        LoadRgb(QStringLiteral("help/%1/window.png").arg(QLatin1String(GetParam().code)));
    ASSERT_FALSE(english.isNull());
    ASSERT_FALSE(translated.isNull());
    ASSERT_EQ(translated.size(), english.size());
    const QRect buttons = ButtonColumn();
    const QRect status = StatusLine();
    const QRect firstName = FirstSeatLabel();
    int inButtons = 0;
    int inStatus = 0;
    int inFirstName = 0;
    int elsewhere = 0;
    for (int y = 0; y < english.height(); ++y) {
        for (int x = 0; x < english.width(); ++x) {
            if (english.pixel(x, y) == translated.pixel(x, y)) {
                continue;
            }
            if (buttons.contains(x, y)) {
                ++inButtons;
            } else if (status.contains(x, y)) {
                ++inStatus;
            } else if (firstName.contains(x, y)) {
                ++inFirstName;
            } else {
                ++elsewhere;
            }
        }
    }
    EXPECT_GT(inButtons, 100) << "the captions are English";
    EXPECT_GT(inStatus, 100) << "the status line is English";
    EXPECT_GT(inFirstName, 100) << "the first seat's default name is English";
    EXPECT_EQ(elsewhere, 0) << "the board, the other plates or the die changed";
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowPicture, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageName>& info) {
                             return std::string(info.param.code);
                         });

}  // namespace
}  // namespace tarko::assets_test
