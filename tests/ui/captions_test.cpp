// The buttons' captions drawn at run time: English exactly as the pictures carry them, every
// translation inside its face at both sizes.
#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QXmlStreamReader>
#include <map>
#include <tuple>

#include "ui/buttons.h"
#include "ui/captions.h"
#include "ui/pictures.h"

namespace tarko {
namespace {

// The button strips as the generator drew them with their English captions, before the window
// drew captions of its own: the run-time captions are compared with these pictures.
TEST(CaptionedPictures, KeepTheirBytes) {
    static constexpr std::pair<const char*, const char*> kStrips[] = {
        {"pictures/129.bmp", "6d1d03b9ad7b3138c3b6990c27f5d21dbd1d0d50bfa15623f1f578f19a7b4c55"},
        {"pictures/147.bmp", "9759c0c76d5a5288adf99cc6addb19d6b64ee6f0066a8683bf328acc50ebb276"},
        {"pictures/153.bmp", "d07083f42991d760e179873eac7adacb32cc9377d7a4a8163347cb50e6a62dd7"},
        {"pictures/2x/129.bmp", "b4893361f9c78fc87325efe6a3a1215cfdfdaf4f2c81689460aab1a6d03a8a0b"},
        {"pictures/2x/147.bmp", "bb4ecb5698543d58c5ec5ef2218c8ae4b8ce1ec125826ab148a4f147995447ad"},
        {"pictures/2x/153.bmp", "78cca93815ef5ca12ab19461c5387663c7313c17d74271dc5319f867c8c13232"},
    };
    for (const auto& [path, sha] : kStrips) {
        QFile file(QStringLiteral(":/tarko/") + path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
                  QByteArray(sha))
            << path;
    }
}

// Every button, raised and pressed, as DrawButton paints it in device pixels.
std::vector<QImage> DrawnButtons(const Pictures& pictures) {
    std::vector<QImage> drawn;
    for (const int id : kButtonIds) {
        for (const bool pressed : {false, true}) {
            const QSize size = pictures.StripToDevice(ButtonFaceSource(id, pressed)).size();
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            DrawButton(painter, id, pressed, false, 0, pictures);
            drawn.push_back(image);
        }
    }
    return drawn;
}

class EnglishCaptionsRedrawn : public testing::TestWithParam<std::tuple<int, int, double>> {};

TEST_P(EnglishCaptionsRedrawn, MatchThePicturesPixelForPixel) {
    const auto [style, scale, ratio] = GetParam();
    Pictures pictures;  // the pictures' own captions
    pictures.LoadPictures(style, scale, ratio);
    Pictures redrawn;
    redrawn.SetCaptions(EnglishCaptions());
    redrawn.LoadPictures(style, scale, ratio);
    const std::vector<QImage> expected = DrawnButtons(pictures);
    const std::vector<QImage> actual = DrawnButtons(redrawn);
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "button " << i / 2 << (i % 2 ? " pressed" : "");
    }
    EXPECT_EQ(redrawn.buttonSurface(), pictures.buttonSurface());

    // The captions are drawn indeed: another caption changes the faces, and English restores them.
    ButtonCaptions other = EnglishCaptions();
    other[0] = QStringLiteral("Neues Spiel");
    redrawn.SetCaptions(other);
    EXPECT_NE(DrawnButtons(redrawn)[0], expected[0]);
    EXPECT_EQ(DrawnButtons(redrawn)[2], expected[2]);
    redrawn.SetCaptions(EnglishCaptions());
    EXPECT_EQ(DrawnButtons(redrawn)[0], expected[0]);
}

INSTANTIATE_TEST_SUITE_P(StylesSizesAndRatios, EnglishCaptionsRedrawn,
                         testing::Combine(testing::Values(0, 1, 2), testing::Values(1, 2),
                                          testing::Values(1.0, 1.5, 2.0)));

// The translated button names of every catalogue, by English name.
std::map<QString, std::map<QString, QString>> TranslatedNames() {
    std::map<QString, std::map<QString, QString>> names;
    const QDir folder(QStringLiteral(TARKO_SOURCE_DIR "/translations"));
    for (const QString& file : folder.entryList({QStringLiteral("tarko_*.ts")})) {
        QFile ts(folder.filePath(file));
        if (!ts.open(QIODevice::ReadOnly)) {
            continue;
        }
        QXmlStreamReader xml(&ts);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) {
                continue;
            }
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation") &&
                       context == QLatin1String("Buttons")) {
                names[file][source] = xml.readElementText();
            }
        }
    }
    return names;
}

TEST(TranslatedCaptions, StayInsideTheirFacesAtBothSizes) {
    auto names = TranslatedNames();
    ASSERT_EQ(names.size(), 10u);
    for (const ButtonPlace& place : kButtonPlaces) {
        if (place.caption[0] == '\0') {
            continue;
        }
        names["pseudo"][QString::fromLatin1(place.caption).remove('&').replace('\n', ' ')] =
            QStringLiteral("Ŧĥé Ŀöñĝéšŧ Çåþŧîöñ Ŵöŕð");
    }
    for (const auto& [language, byName] : names) {
        for (const ButtonPlace& place : kButtonPlaces) {
            QString english = QString::fromLatin1(place.caption).remove('&').replace('\n', ' ');
            if (english.isEmpty()) {
                continue;
            }
            const auto found = byName.find(english);
            ASSERT_NE(found, byName.end()) << qPrintable(language) << " " << qPrintable(english);
            const QString& text = found->second;
            for (const int k : {1, 2}) {
                SCOPED_TRACE(qPrintable(language + " " + text + " x" + QString::number(k)));
                const QSize size = CaptionBox(place, false).size() * k;
                const CaptionFit fit = FitCaption(text, size, k);
                for (const int shift : {0, k}) {
                    const QRect ink = CaptionInkBounds(size, fit.text, fit.font, shift);
                    EXPECT_FALSE(ink.isEmpty());
                    EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(ink))
                        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
                }
                // Every letter comes from a face that has it: no boxes.
                for (const QChar c : fit.text) {
                    if (c.isSpace()) {
                        continue;
                    }
                    bool inFont = false;
                    for (const QString& family : fit.font.families()) {
                        inFont = inFont || QFontMetrics(QFont(family)).inFont(c);
                    }
                    EXPECT_TRUE(inFont) << static_cast<int>(c.unicode());
                }
            }
        }
    }
}

// A caption breaks into lines only where a word may break: after a space, at a soft hyphen (shown
// as "-") or a zero-width space the translator placed, or, without those, between words (never
// inside a katakana word); it takes the largest letters that fit, on as few lines as that allows.
TEST(TranslatedCaptions, BreakWhereAWordMayAndKeepTheirLettersLarge) {
    const struct {
        const char* text;
        const char* shown;  // lines joined by '\n'
        int pixels;         // at least, at the pictures' size (13)
    } rows[] = {
        {"サイコロを振る", "サイコロ\nを振る", 10},
        {"サイコロを\u200b振る", "サイコロを\n振る", 8},
        {"掷骰子", "掷骰子", 13},
        {"Wür\u00adfeln", "Wür-\nfeln", 13},
        {"Würfeln", "Würfeln", 9},
        {"Бро\u00adсить ку\u00adбик", "Бро-\nсить\nкубик", 12},
        {"Lancer le dé", "Lancer\nle dé", 10},
    };
    const ButtonPlace& roll = *ButtonPlaceOf(kRollDieId);
    for (const auto& row : rows) {
        for (const int k : {1, 2}) {
            SCOPED_TRACE(std::string(row.text) + " x" + std::to_string(k));
            const CaptionFit fit =
                FitCaption(QString::fromUtf8(row.text), CaptionBox(roll, false).size() * k, k);
            EXPECT_EQ(fit.text, QString::fromUtf8(row.shown));
            EXPECT_GE(fit.font.pixelSize(), row.pixels * k - (k - 1));
        }
    }
}

}  // namespace
}  // namespace tarko
