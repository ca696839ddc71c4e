// The player's language: which one the desktop asks for, the stored choice, the game's texts in
// it, the window worded again at once, and every text of the window and the options dialog
// translated and fitting its place, in each language and in a pseudo-language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <optional>

#include "app/about_dialog.h"
#include "app/game_record.h"
#include "app/help_viewer.h"
#include "app/language.h"
#include "app/options_dialog.h"
#include "app/picture_button.h"
#include "app/statistics_window.h"
#include "app/translated_wording.h"
#include "app_fixture.h"
#include "game/marble_places.h"
#include "ui/labels.h"

namespace tarko::testing {
namespace {

// Sets the locale variables for one test and puts them back after it.
class Environment {
public:
    // The parameters stand in the order of kNames. All four variables are saved before the first
    // is changed, so the destructor can restore the set as a whole. A null argument means "not
    // set", which the tests treat as a different case from an empty string.
    Environment(const char* language, const char* all, const char* messages, const char* lang) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            saved_[i] = qEnvironmentVariableIsSet(kNames[i])
                            ? std::optional<QByteArray>(qgetenv(kNames[i]))
                            : std::nullopt;
        }
        Set(kNames[0], language);
        Set(kNames[1], all);
        Set(kNames[2], messages);
        Set(kNames[3], lang);
    }
    // A variable that was unset before the test is unset again, because an empty optional is
    // passed on as a null pointer. One that was set to an empty string comes back as an empty
    // string.
    ~Environment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            Set(kNames[i], saved_[i] ? saved_[i]->constData() : nullptr);
        }
    }

private:
    // Null removes the variable, while "" leaves it set with an empty value.
    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    // The constructor relies on these positions: index 0 takes its first argument, index 3 its
    // last.
    static constexpr std::array<const char*, 4> kNames{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // nullopt stands for a variable that was not set; an empty byte array for one that was set to
    // nothing.
    std::array<std::optional<QByteArray>, 4> saved_;
};

// The rows cover a name with a codeset, with a modifier, with a dash for the underscore, and
// without a region. Portugal's Portuguese is mapped to pt_BR, but Taiwan's Chinese is not mapped
// to zh_CN: it gives the empty code, which stands for English, as an unknown language does.
TEST(Language, LocaleNamesMapToTheLanguagesSpoken) {
    const struct {
        const char* locale;
        const char* code;
    } rows[] = {
        {"de_DE.UTF-8", "de"},
        {"de_AT", "de"},
        {"fr_CA.UTF-8@euro", "fr"},
        {"es-MX", "es"},
        {"it", "it"},
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"nl_BE", "nl"},
        {"pl_PL.ISO-8859-2", "pl"},
        {"ru_RU.UTF-8", "ru"},
        {"ja_JP.eucJP", "ja"},
        {"zh_CN.UTF-8", "zh_CN"},
        {"zh_SG", "zh_CN"},
        {"zh", "zh_CN"},
        {"zh_TW.UTF-8", ""},
        {"en_US.UTF-8", ""},
        {"en_GB", ""},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"sv_SE.UTF-8", ""},
        {"", ""},
        {"de_DE;rm", "de"},
        {"xx", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(LanguageOfLocale(QString::fromUtf8(row.locale)), QString::fromUtf8(row.code))
            << row.locale;
    }
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. The LANGUAGE list goes before the three of
// them unless the locale they give is C or English. In "sv:nl:de" Swedish is not spoken, so the
// search goes on to nl; in "en_GB:de" English is a match and ends the search with "", so German is
// not reached. An empty LANGUAGE counts as none.
TEST(Language, TheDesktopsLanguageFollowsTheEnvironmentInItsOrder) {
    const struct {
        const char *language, *all, *messages, *lang, *code;
    } rows[] = {
        {nullptr, nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ja"},
        {"ru:de", nullptr, nullptr, "de_DE.UTF-8", "ru"},
        {"sv:nl:de", nullptr, nullptr, "sv_SE.UTF-8", "nl"},
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", ""},  // English first
        {"de", nullptr, nullptr, "C", ""},                  // the C locale is English
        {"de", "C.UTF-8", nullptr, "de_DE.UTF-8", ""},
        {nullptr, "en_US.UTF-8", nullptr, "de_DE.UTF-8", ""},
        {"", nullptr, nullptr, "pl_PL.UTF-8", "pl"},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", ""},
    };
    for (const auto& row : rows) {
        // Built inside the loop, so the variables are put back at the end of each row and a row
        // that leaves one null really runs without it.
        const Environment environment(row.language, row.all, row.messages, row.lang);
        // A null is printed as "-", so the message tells an unset variable from an empty one.
        EXPECT_EQ(DesktopLanguage(), QString::fromUtf8(row.code))
            << (row.language ? row.language : "-") << " " << (row.all ? row.all : "-") << " "
            << (row.messages ? row.messages : "-") << " " << (row.lang ? row.lang : "-");
    }
}

// A code has to match exactly: another case, a trailing blank, a region added to "en" or a missing
// region in "pt" makes it unknown, and it reads as "". "en" is a choice of its own, unlike in
// LanguageOfLocale, where English gives "": that is how English can be chosen on a desktop in
// another language.
TEST(Language, AStoredChoiceOutsideTheKnownCodesIsTheDesktopsLanguage) {
    const struct {
        const char* stored;
        const char* read;
    } rows[] = {{"de", "de"}, {"zh_CN", "zh_CN"}, {"", ""},      {"DE", ""},
                {"xx", ""},   {"de ", ""},        {"pt", ""},    {"../../etc/passwd", ""},
                {"en", "en"}, {"EN", ""},         {"en_GB", ""}, {"%1", ""}};
    for (const auto& row : rows) {
        MemoryStore store;
        // Written past WriteLanguage, so that ReadLanguage meets the raw value and has to reject
        // it by itself.
        store.WriteProfileString(kSettingsSection, kLanguageKey, row.stored);
        EXPECT_EQ(ReadLanguage(store), QString::fromUtf8(row.read)) << row.stored;
        WriteLanguage(store, QString::fromUtf8(row.stored));
        // WriteLanguage keeps to the same rule as the reading: "DE" is stored as "". The default
        // "?" would show up here if the key had not been written at all.
        EXPECT_EQ(store.GetProfileString(kSettingsSection, kLanguageKey, "?"), row.read);
    }
}

TEST(Language, EveryLanguageHasItsCatalogueAndQtsOwn) {
    for (const LanguageName& language : kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        QTranslator game;
        // This translator is loaded but not installed. It proves that the catalogue is there and
        // has no part in the lookup of Qt's text below.
        EXPECT_TRUE(game.load(QStringLiteral(":/i18n/tarko_") + code)) << language.code;
        EXPECT_FALSE(game.isEmpty()) << language.code;
        Translation translation(code);
        // QCoreApplication::translate gives back the source text when no installed translator
        // knows it, so an unchanged "&Yes" means that Qt's catalogue for the language is not in
        // force.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes") != QStringLiteral("&Yes"),
                  true)
            << "Qt's own texts in " << language.code;
    }
}

// The pictures' English captions underline a letter; captions drawn from a translation do not.
// In every language either every button shows its underlined letter or none does, also where a
// translation is spelt as in English (French "Options", Dutch "Help").
TEST(Language, EveryButtonCaptionShowsItsUnderlinedLetterOrNoneDoes) {
    // The empty code in front stands for English, which has no translation and is the one case
    // where the letters are expected.
    QStringList codes{QString()};
    for (const LanguageName& language : kLanguages) {
        codes << QString::fromLatin1(language.code);
    }
    for (const QString& code : codes) {
        const Translation translation(code);
        const ButtonCaptions captions = TranslatedCaptions();
        std::size_t underlined = 0;
        for (const QString& caption : captions) {
            // Adds one for a caption with an ampersand, however many it holds, so the sum can be
            // compared with the number of captions.
            underlined += caption.contains(QLatin1Char('&')) ? 1 : 0;
        }
        // The count has to be all or nothing: captions.size() for English, 0 for a translation. A
        // single caption left in English, ampersand included, makes it 1 and fails.
        EXPECT_EQ(underlined, code.isEmpty() ? captions.size() : 0u)
            << code.toStdString() << ": "
            << QStringList(captions.begin(), captions.end()).join(QLatin1Char('|')).toStdString();
    }
}

TEST(Language, TheGamesTextsJoinNamesAsPlainTextInEveryLanguage) {
    // Made once, before any translation is in force, and used for English, German and Japanese in
    // turn. Say therefore has to look up the language at the time of the call and not when the
    // object is made.
    const TranslatedWording wording;
    // English: the game's own texts, its possessive rule included.
    for (const Words& words :
         {Words{Phrase::Turn, "James", {}}, Words{Phrase::CannotMove, "Ann", "Chris"},
          Words{Phrase::PersonWins, "%1 & <b>", {}}, Words{Phrase::Welcome, {}, {}}}) {
        EXPECT_EQ(wording.Say(words), SayInEnglish(words));
    }
    // Stays in force to the end of the test. The Japanese made further down is put on top of it
    // and is the one that answers from then on.
    const Translation german(QStringLiteral("de"));
    EXPECT_EQ(wording.Say({Phrase::Turn, "James", {}}), "James ist am Zug.");
    // The names look like placeholders on purpose. Filling in one name after the other would read
    // the "%2" of the first name as the place of the second; both have to come out as given.
    EXPECT_EQ(wording.Say({Phrase::CannotMove, "%2", "%1"}), "%2 kann nicht ziehen. %1 ist dran.");
    // Markup in a name is kept letter for letter, neither escaped nor removed.
    EXPECT_EQ(wording.Say({Phrase::ComputerWins, "<b>Ozzo</b>", {}}),
              "<b>Ozzo</b> gewinnt. Gutes Spiel!\nNoch ein Spiel?");
    // The first seat's default name is a word and is said in the language; the others are names.
    EXPECT_EQ(wording.Say({Phrase::PersonWins, "Player", {}}),
              "Spieler gewinnt!! Tolles Spiel!!!\nNoch ein Spiel?");
    // The default name is put into the language in the second place of a phrase as well as in the
    // first.
    EXPECT_EQ(wording.Say({Phrase::CannotMove, "Ozzo", "Player"}),
              "Ozzo kann nicht ziehen. Spieler ist dran.");
    // The comparison with the default name minds the case: "player" in small letters is somebody's
    // name and stays.
    EXPECT_EQ(wording.Say({Phrase::Turn, "player", {}}), "player ist am Zug.");
    const Translation japanese(QStringLiteral("ja"));
    EXPECT_EQ(wording.Say({Phrase::Turn, "Tavin", {}}), "Tavinの番です。");
    EXPECT_EQ(wording.Say({Phrase::Turn, "Player", {}}), "プレイヤーの番です。");
}

TEST(Language, TheMarblesAreDescribedWithTheLanguagesPluralForms) {
    // Null is the sign that no translated words apply; callers pass it on to DescribeMarble as it
    // is.
    EXPECT_EQ(PlaceWordsInForce(), nullptr);  // English: the game's own descriptions
    const Translation russian(QStringLiteral("ru"));
    const PlaceWords* words = PlaceWordsInForce();
    ASSERT_NE(words, nullptr);
    // Russian has three forms. 1 and 21 take the first, 3 and 24 the second, 5 and 11 the third.
    // 11 ends in 1 like 21 and still takes the third, so a rule that looks at the last digit alone
    // would fail here.
    const struct {
        int count;
        const char* text;
    } rows[] = {{1, "на дорожке, 1 лунка до дома"},   {3, "на дорожке, 3 лунки до дома"},
                {5, "на дорожке, 5 лунок до дома"},   {11, "на дорожке, 11 лунок до дома"},
                {21, "на дорожке, 21 лунка до дома"}, {24, "на дорожке, 24 лунки до дома"}};
    for (const auto& row : rows) {
        EXPECT_EQ(words->Say(Piece::OnTrack, {}, row.count), row.text) << row.count;
    }
    // A name is joined in as it is, never read as a placeholder.
    EXPECT_EQ(words->Say(Piece::MarbleOf, {"%2 %n", words->Colour(0), "3"}),
              "%2 %n, шарик 3 (красный)");
    const Translation german(QStringLiteral("de"));
    // Asked for again now that German is in force. The last argument, 1, picks the singular "1
    // Loch", and the four texts are player, colour, marble number and the place reached.
    EXPECT_EQ(PlaceWordsInForce()->Say(Piece::MovesBy, {"Ozzo", "blau", "2", "ins Mittelloch"}, 1),
              "Ozzo zieht Murmel 2 (blau) 1 Loch weit, ins Mittelloch");
}

// Both counts of one sentence choose their form separately: Russian 5 and 21 give "5 партий
// завершено" but "21 прервана". Polish 22 goes with 2, not with 12; French uses the singular for
// 0; Japanese has the same wording for each count here.
TEST(Language, TheRecordsCountsTakeTheLanguagesPluralForms) {
    const struct {
        const char* code;  // "" for English
        int finished;
        int abandoned;
        const char* games;
        int days;
        const char* shares;
    } rows[] = {
        {"", 5, 2, "5 games finished, 2 abandoned.", 4,
         "Ann won 50 % of the games of the first day and 25 % of all games over 4 days."},
        {"", 1, 0, "1 game finished, 0 abandoned.", 1,
         "Ann won 50 % of the games of the first day and 25 % of all games over 1 day."},
        {"ru", 1, 2, "1 партия завершена, 2 прерваны.", 1,
         "Доля побед Ann: 50 % в партиях первого дня и 25 % во всех партиях за 1 день."},
        {"ru", 5, 21, "5 партий завершено, 21 прервана.", 3,
         "Доля побед Ann: 50 % в партиях первого дня и 25 % во всех партиях за 3 дня."},
        {"ru", 12, 14, "12 партий завершено, 14 прервано.", 11,
         "Доля побед Ann: 50 % в партиях первого дня и 25 % во всех партиях за 11 дней."},
        {"pl", 22, 1, "22 gry ukończone, 1 przerwana.", 2,
         "Odsetek wygranych gracza Ann: 50 % w grach pierwszego dnia i 25 % we wszystkich grach "
         "w ciągu 2 dni."},
        {"pl", 5, 3, "5 gier ukończonych, 3 przerwane.", 1,
         "Odsetek wygranych gracza Ann: 50 % w grach pierwszego dnia i 25 % we wszystkich grach "
         "w ciągu 1 dnia."},
        {"de", 1, 1, "1 Spiel beendet, 1 abgebrochen.", 1,
         "Ann hat am ersten Tag 50 % der Spiele gewonnen und 25 % aller Spiele an 1 Tag."},
        {"fr", 0, 2, "0 partie terminée, 2 abandonnées.", 2,
         "Ann a gagné 50 % des parties du premier jour et 25 % de toutes les parties sur "
         "2\u00a0jours."},
        {"ja", 3, 1, "終了した対戦 3、中断 1。", 2,
         "Ann の勝率は、初日の対戦で 50 %、全 2 日間の全対戦で 25 % です。"},
    };
    for (const auto& row : rows) {
        // An empty code leaves the texts in English. The translation ends with the row, so the
        // next one starts from English again.
        const Translation translation(QString::fromLatin1(row.code));
        EXPECT_EQ(GamesCountText(row.finished, row.abandoned), QString::fromUtf8(row.games))
            << row.code << " " << row.finished << " " << row.abandoned;
        // The percentages are handed over as finished text. The number of days is the only value
        // here that chooses a plural form.
        EXPECT_EQ(SharesOverDaysText(QStringLiteral("Ann"), QStringLiteral("50 %"),
                                     QStringLiteral("25 %"), row.days),
                  QString::fromUtf8(row.shares))
            << row.code << " " << row.days;
    }
}

TEST(Language, TheStatisticsShowTheRecordsDefaultNameInTheLanguageAndFindItsGames) {
    // Declared before the window, so it is destroyed after it, and the directory is removed when
    // the window no longer uses the file.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.sqlite"));
    {
        // Two games won by the first seat's default name, one day in 2026 at 13:00 UTC (on its
        // date in every zone), so that it leads the tables.
        std::vector<FinishedGame> games(2);
        // The second seat is Ozzo in one game and Tavin in the other. With "Player" that makes the
        // three names the statistics are expected to list.
        for (std::size_t g = 0; g < games.size(); ++g) {
            // The two games start a minute apart, so they differ in their start and still fall on
            // the same day. The chart's "1 Tag" below depends on that.
            games[g].startedMs = 1'781'010'000'000 + static_cast<std::int64_t>(g) * 60'000;
            games[g].durationMs = 600'000;
            games[g].players = 2;
            games[g].winner = 0;
            games[g].seats = {{0, "Player", SeatKind::PersonHere, 0, 0, 4, 1},
                              {2, g == 0 ? "Ozzo" : "Tavin", SeatKind::Computer, 1, 2, 1, 2}};
        }
        // Lives in the inner block only, so the record is destroyed before the window opens the
        // same path.
        GameRecord record(path);
        ASSERT_TRUE(record.Open().ready);
        ASSERT_TRUE(record.Add(games));
        const auto stats = record.Statistics();
        // Statistics can come back empty, and the lines below dereference it.
        ASSERT_TRUE(stats);
        ASSERT_EQ(stats->players.size(), 3u);
        EXPECT_EQ(stats->players[0].name, "Player");  // the record keeps the English default
    }
    // Put in force after the games are written and before the window is built: the names went into
    // the record without a translation, and the window words its texts in German from the start.
    const Translation german(QStringLiteral("de"));
    StatisticsWindow window(path, nullptr);
    const auto* players = window.findChild<QTableWidget*>();
    ASSERT_NE(players, nullptr);
    // Checked with ASSERT because item() returns null for a row that does not exist, and the next
    // lines use the result.
    ASSERT_EQ(players->rowCount(), 3);
    EXPECT_EQ(players->item(0, 0)->text(), QStringLiteral("Spieler"));
    EXPECT_EQ(players->item(1, 0)->text(), QStringLiteral("Ozzo"));
    // Both are looked for by walking the window's children. The chart is recognised by its German
    // accessible name, so a chart without that translation is not found and fails the check for
    // null.
    const QComboBox* chosen = nullptr;
    const QWidget* chart = nullptr;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QComboBox*>(child)) {
            chosen = box;
        }
        if (child->accessibleName() == QStringLiteral("Diagramme")) {
            chart = child;
        }
    }
    ASSERT_NE(chosen, nullptr);
    // The box shows "Spieler" while the record knows the games under "Player". If the shown word
    // were used for the search, no games would be found and the chart's sentence below could not
    // be made.
    EXPECT_EQ(chosen->currentText(), QStringLiteral("Spieler"));
    ASSERT_NE(chart, nullptr);
    // The chart's figures are the record's games of "Player": one day, one game won.
    EXPECT_TRUE(
        chart->accessibleDescription().startsWith(QStringLiteral("Spieler hat am ersten Tag")))
        << chart->accessibleDescription().toStdString();
    EXPECT_TRUE(chart->accessibleDescription().contains(QStringLiteral("an 1 Tag.")))
        << chart->accessibleDescription().toStdString();
}

// Turns every text into longer accented text that keeps its placeholders and accelerators, so
// that a text that never went through a translator shows at once, and one too long for its place
// does too.
class PseudoTranslator : public QTranslator {
public:
    // The context, the disambiguation and the count are left aside, so a text is changed the same
    // way wherever it is used. "%n days" becomes "[%n dåýs]".
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The two strings are parallel: the letter at an index in `plain` is replaced by the one
        // at the same index in `accented`. They have to keep the same length and order.
        static const QString plain = QStringLiteral("aeiouycnAEIOUYCN");
        static const QString accented = QStringLiteral("åéîöüýçñÅÉÎÖÜÝÇÑ");
        QString text = QString::fromUtf8(source);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype at = plain.indexOf(text[i]);
            // A letter right after a percent sign is left alone. "%n" would otherwise become "%ñ"
            // and no longer be filled in. Digits and the ampersand are not in the table and stay
            // as they are.
            if (at >= 0 && (i == 0 || text[i - 1] != QLatin1Char('%'))) {
                text[i] = accented[at];
            }
        }
        // The tests look for the opening bracket as proof that a text was translated. Both
        // brackets add width, which ExpectTextsFit takes off again.
        return QStringLiteral("[") + text + QStringLiteral("]");
    }
    // A QTranslator with no file loaded reports itself as empty, and installTranslator then sends
    // no LanguageChange event. Without this the open window would not be worded again.
    bool isEmpty() const override { return false; }
};

// Every text of `window`'s controls fits its widget, inside the window, and no text runs into
// another control or into one of `footprints` (places the window paints itself). Every choice of
// a combo box fits beside its arrow. The pseudo-language's brackets mark its texts; the accented
// text between them is what has to fit; `untranslated` texts (a version, a maker's notice) are
// shown as they are in every language.
using Footprints = std::vector<std::pair<QRect, QString>>;
// Works in two passes. The first measures each visible control that shows text and notes the
// rectangle its text covers; the second compares those rectangles in pairs. `footprints` is taken
// by value, because the controls' own rectangles are added to the caller's.
void ExpectTextsFit(QWidget& window, const char* language, bool pseudo, Footprints footprints,
                    const QStringList& untranslated = {}) {
    const QRect inside = window.rect();
    // Gives a widget's rectangle in the window's coordinates, whatever its parent is. The
    // footprints passed in have to use the same coordinates.
    const auto within = [&window](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    const auto groups = window.findChildren<QGroupBox*>();
    // The width of the two brackets, or 0 for a real language, where nothing has to be taken off.
    const int marks = pseudo ? window.fontMetrics().horizontalAdvance(QStringLiteral("[]")) : 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo also holds for the children of a window that has not been shown, where
        // isVisible would be false and each control would be skipped.
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        QString text;
        // `needed` is the width the text asks for and is compared with the widget's width. `used`
        // is what the text covers, for the overlap test, and starts as the whole widget.
        int needed = 0;
        int used = widget->width();  // how far the widget's text reaches
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            needed = label->fontMetrics().horizontalAdvance(text) + 1;
            // A label wider than its text covers only the text. A short text in a 200 pixel label
            // does not count as running into a control that lies over the label's empty end.
            used = std::min(used, needed);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            needed = box->fontMetrics().horizontalAdvance(text) + 16;
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            // A QPushButton is a QAbstractButton too, so this case has to come before the general
            // one. A text of 80 pixels with a 16 pixel icon needs 80 + 6 + 16 + 4 = 106; without
            // the icon, 86.
            text = push->text();
            needed = push->fontMetrics().horizontalAdvance(text) + 6 +
                     (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            // The size hint also counts what the style draws beside the text, such as the box of a
            // check box. A button without text needs nothing and is skipped further down.
            needed = text.isEmpty() ? 0 : button->sizeHint().width();
            used = std::min(used, needed);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The room for the text beside the arrow, as the style draws it (a pixel in from
            // each side): every choice fits.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.rect = combo->rect();
            // An edit field of 100 pixels leaves a room of 98.
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo)
                                 .width() -
                             2;
            for (int i = 0; i < combo->count(); ++i) {
                const QString choice = combo->itemText(i);
                // An item whose data is a choosable language code is shown by that language's own
                // name, so no bracket is expected on it and none is taken off its width. Other
                // items are treated like any translated text.
                const bool known = IsChoosableLanguage(combo->itemData(i).toString());
                EXPECT_LE(
                    combo->fontMetrics().horizontalAdvance(choice) - (pseudo && !known ? marks : 0),
                    room)
                    << language << ": the choice " << choice.toStdString() << " is cut";
                if (pseudo && !known) {
                    EXPECT_TRUE(choice.startsWith(QLatin1Char('[')))
                        << "untranslated: " << choice.toStdString();
                }
            }
            // The choices are measured above, so `needed` is set to the box's own width and the
            // general width test further down passes. `used` keeps the full width: a text must not
            // run under any part of the box.
            text = combo->currentText();
            needed = combo->width();
        } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
            // A name box holds a player's name, not a text of the program, so it is not measured.
            // It still joins the footprints, so that a label running into it is found.
            footprints.emplace_back(within(widget), QStringLiteral("name box"));
            continue;
        } else {
            continue;
        }
        if (text.isEmpty()) {
            continue;
        }
        const bool fixed = untranslated.contains(text);
        // Combo boxes are left out because their items were checked one by one above, and the
        // current one may be a language's own name without a bracket.
        if (pseudo && qobject_cast<QComboBox*>(widget) == nullptr && !fixed) {
            EXPECT_TRUE(text.startsWith(QLatin1Char('[')))
                << "untranslated: " << text.toStdString();
        }
        // An untranslated text has no brackets, so its full width counts. For a pseudo text of 120
        // pixels with brackets of 10, the widget has to be at least 110 wide.
        const int own = fixed ? 0 : marks;
        EXPECT_LE(needed - own, widget->width()) << language << ": " << text.toStdString();
        EXPECT_TRUE(inside.contains(within(widget)))
            << language << ": " << text.toStdString() << " leaves the window";
        for (const QGroupBox* group : groups) {
            QRect footprint = within(widget);
            // Cut down to the text, so a widget that is itself wider than the frame is accepted as
            // long as its text ends inside.
            footprint.setWidth(std::min(footprint.width(), needed - own));
            // A control belongs to a frame when its top left corner lies in it. The position
            // decides, not the parent, so controls that are siblings of the group box are covered
            // too. A frame is not compared with itself.
            if (group != widget && within(group).contains(within(widget).topLeft())) {
                EXPECT_TRUE(within(group).contains(footprint))
                    << language << ": " << text.toStdString() << " leaves its frame";
            }
        }
        // Group boxes stay out of the overlap test, because they are meant to surround the
        // controls inside them.
        if (qobject_cast<QGroupBox*>(widget) == nullptr) {
            QRect footprint = within(widget);
            footprint.setWidth(used - own);
            footprints.emplace_back(footprint, text);
        }
    }
    for (std::size_t i = 0; i < footprints.size(); ++i) {
        // Starting at i + 1 compares each pair once and no rectangle with itself. The caller's
        // footprints are in the list as well, so they are also checked against one another.
        for (std::size_t j = i + 1; j < footprints.size(); ++j) {
            EXPECT_FALSE(footprints[i].first.intersects(footprints[j].first))
                << language << ": " << footprints[i].second.toStdString() << " runs into "
                << footprints[j].second.toStdString();
        }
    }
}

// The options dialog's texts fit, clear of the colour marbles it paints.
void ExpectDialogFits(CSetDlg& dialog, const char* language, bool pseudo) {
    // The squares go in as ready footprints, so a text that reaches over a marble fails as an
    // overlap. The names in the message count from 1: seat 0 is "marble 1".
    Footprints marbles;
    for (int s = 0; s < kSeatCount; ++s) {
        marbles.emplace_back(dialog.hitSquare(s), QStringLiteral("marble %1").arg(s + 1));
    }
    ExpectTextsFit(dialog, language, pseudo, marbles);
}

// The about box's and the help viewer's own texts fit, the help at its first page. The version
// line and the maker's notice are the same in every language.
void ExpectAboutAndHelpFit(QWidget* parent, const char* language, bool pseudo) {
    CAboutDlg about(parent);
    QStringList fixed;
    // The text of each label in the about box is listed as fixed. That lifts the demand for a
    // bracket from the labels but not the tests of fit and overlap, and leaves the bracket check
    // to the box's other controls.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            fixed.append(label->text());
        }
    }
    ExpectTextsFit(about, language, pseudo, {}, fixed);
    if (pseudo) {
        EXPECT_TRUE(about.windowTitle().startsWith(QLatin1Char('[')));
        // A second viewer that has not shown a file, so the title checked is the one it has before
        // a page is opened.
        const HelpViewer unopened;
        EXPECT_TRUE(unopened.windowTitle().startsWith(QLatin1Char('[')));
    }
    HelpViewer help;
    // ASSERT leaves this function only; the calling test goes on with its next language.
    ASSERT_TRUE(help.ShowFile(QStringLiteral(TARKO_HELP_FILE)));
    // Lets pending layout work finish, so that the sizes measured next are the final ones.
    QApplication::processEvents();
    ExpectTextsFit(help, language, pseudo, {});
    if (pseudo) {
        // ExpectTextsFit looks at the text on a button and not at its tool tip, so the tool tips
        // are checked here.
        for (const QPushButton* button : {&help.backButton(), &help.forwardButton()}) {
            EXPECT_TRUE(button->toolTip().startsWith(QLatin1Char('[')));
        }
    }
    help.close();
}

// The status line's texts with the default names, each within the status plate at `scale`.
void ExpectStatusFits(const TranslatedWording& wording, const char* language, int scale) {
    // The size is set in pixels and multiplied by the scale, as the plate's rectangle is made for
    // the same scale. At 2x a 28 pixel font is measured against the plate of the doubled window.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(14 * scale);
    const QFontMetrics metrics(font);
    const std::string a(kDefaultNames[0]);
    const std::string b(kDefaultNames[3]);
    const Labels labels = MakeLabels(scale, {a, a, a, b}, "");
    // The rectangle of the status line is the one thing read from the labels; the texts measured
    // come from `wording` below.
    const int width = labels[kStatusLine].textRect.right - labels[kStatusLine].textRect.left;
    for (const Words& words :
         {Words{Phrase::Welcome, {}, {}}, Words{Phrase::GoodLuck, {}, {}},
          Words{Phrase::GameOver, {}, {}}, Words{Phrase::SavedGameUnreadable, {}, {}},
          Words{Phrase::Turn, b, {}}, Words{Phrase::CannotMove, a, b}}) {
        const QString text = QString::fromStdString(wording.Say(words));
        EXPECT_LE(metrics.horizontalAdvance(text), width)
            << language << " at " << scale << "x: " << text.toStdString();
    }
}

// Adds nothing to AppTest; it gives the tests that need an open window a suite name of their own.
class LanguageWindowTest : public AppTest {};

TEST_F(LanguageWindowTest, ANewLanguageRewordsTheStatusLineAndTheNamesAtOnce) {
    Open();
    ASSERT_EQ(state().statusText, "Welcome to Tarko");
    ASSERT_EQ(ButtonName(kNewGameId), QStringLiteral("New Game"));
    {
        const Translation russian(QStringLiteral("ru"));
        // Qt passes a change of language to the windows as an event. Until the events are
        // processed the status line still shows the old text.
        QApplication::processEvents();
        EXPECT_EQ(state().statusText, "Добро пожаловать в Tarko");
        EXPECT_EQ(ButtonName(kNewGameId), QStringLiteral("Новая игра"));
    }
    // The translation ended with the block, which is a change of language too and reaches the
    // window in the same way.
    QApplication::processEvents();
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
}

TEST_F(LanguageWindowTest, WithMarksOnAMarbleNamesItsMarkInTheLanguage) {
    Open();
    // A copy, so that turning the marks on does not touch the game in the open window.
    GameState marked = state();
    marked.settings.marks = 1;
    // The marble numbers run through the seats: 13 = 3 * 4 + 1 is the fourth seat's second marble,
    // hence "Nubbs" and "2". With the marks on, a first marble is named with a ring and a second
    // one with a cross.
    const struct {
        const char* code;
        int marble;
        const char* words;
    } rows[] = {
        {"ru", 0, "Игрок, шарик 1 с кольцом (красный), ждёт в стартовой зоне"},
        {"ja", 13, "Nubbs、黄のビー玉2（バツのマーク付き）、スタート地点で待機中"},
    };
    for (const auto& row : rows) {
        const Translation translation(QString::fromLatin1(row.code));
        EXPECT_EQ(DescribeMarble(marked, row.marble, PlaceWordsInForce()), row.words) << row.code;
    }
}

// Opens the options, picks the language with `code` (empty: the system's) and presses OK.
void ChooseLanguage(CTarkoDlg& window, const QString& code) {
    // Set up before the command, because the options are a modal dialog and have to be worked from
    // inside while they are open. `pending` has to stay alive until the dialog has been handled.
    const auto pending = WhenModal([code](QWidget* modal) {
        auto* dialog = dynamic_cast<CSetDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* box = static_cast<QComboBox*>(dialog->control(kLanguageId));
        // The entry is found by its code and not by its text, since the system's entry reads
        // differently in each language. The empty code finds that entry.
        box->setCurrentIndex(box->findData(code));
        static_cast<QAbstractButton*>(dialog->control(kOkId))->click();
    });
    window.Command(kOptionsId);
    QApplication::processEvents();  // the windows hear of the new language
}

TEST_F(LanguageWindowTest, TheOptionsLanguageAppliesAtOnceAndIsStoredWithTheOptions) {
    Open("[tarko]\nlanguage=klingon\n");
    EXPECT_EQ(state().statusText, "Welcome to Tarko");  // a bad stored value: the system's
    ChooseLanguage(window(), QStringLiteral("ja"));
    EXPECT_EQ(state().statusText, "Tarkoへようこそ");
    EXPECT_EQ(ButtonName(kRollDieId), QStringLiteral("サイコロを振る"));
    // Read from the file opened anew, which shows that the choice was written and is not merely
    // held by the window.
    EXPECT_EQ(file().Reopen()->GetProfileString(kSettingsSection, kLanguageKey, "?"), "ja");

    ChooseLanguage(window(), QString());
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
    EXPECT_EQ(ButtonName(kRollDieId), QStringLiteral("Roll Die"));
    // The system's language is stored as an empty value. A missing key would give "?".
    EXPECT_EQ(file().Reopen()->GetProfileString(kSettingsSection, kLanguageKey, "?"), "");
}

TEST_F(LanguageWindowTest, AGermanDesktopCanChooseEnglishAndKeepsItFromTheStart) {
    // Has to come before Open, since the window asks for the desktop's language as it starts.
    const Environment environment(nullptr, nullptr, nullptr, "de_DE.UTF-8");
    Open();
    ASSERT_EQ(state().statusText, "Willkommen bei Tarko");
    ChooseLanguage(window(), QStringLiteral("en"));
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
    EXPECT_EQ(ButtonName(kRollDieId), QStringLiteral("Roll Die"));
    // "en" must be stored as such. An empty value would mean the desktop's language, and the next
    // start would speak German.
    EXPECT_EQ(file().Reopen()->GetProfileString(kSettingsSection, kLanguageKey, "?"), "en");

    // The next start speaks English, and the options show English chosen, by its own name.
    QFile settings(file().path());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The settings are kept in memory before the first window goes, and are handed to Open as what
    // the second start finds.
    const QByteArray stored = settings.readAll();
    window_.reset();
    Open(stored);
    EXPECT_EQ(state().statusText, "Welcome to Tarko");
    CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
    // A dialog made by hand is not told the stored language by its constructor arguments; the test
    // passes it in.
    dialog.SetLanguage(ReadLanguage(*store_));
    EXPECT_EQ(dialog.language(), QStringLiteral("en"));
    EXPECT_EQ(static_cast<QComboBox*>(dialog.control(kLanguageId))->currentText(),
              QStringLiteral("English"));

    // The system's language again: German.
    ChooseLanguage(window(), QString());
    EXPECT_EQ(state().statusText, "Willkommen bei Tarko");
}

// The Help button's menu names each entry's key as the language names it ("Strg" in German).
TEST_F(LanguageWindowTest, TheHelpMenuNamesItsKeysAsTheLanguageDoes) {
    const struct {
        const char* code;
        const char* keys;
    } rows[] = {
        {"", "F1|Ctrl+A|Ctrl+S|Ctrl+T|"},
        {"de", "F1|Strg+A|Strg+S|Strg+T|"},
        {"fr", "F1|Ctrl+A|Ctrl+S|Ctrl+T|"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        window_.reset();
        // For the first row this gives "language=" with nothing after it, which is the system's
        // language.
        Open(QByteArray("[tarko]\nlanguage=") + row.code + "\n");
        QString keys;
        const auto pending = WhenPopup([&keys](QWidget* popup) {
            ASSERT_NE(popup, nullptr);
            // Qt menus keep the key of an entry after a tab in its text. section('\t', 1) takes
            // that part, so an entry ending in a tab and "F1" adds "F1|". An entry without a key
            // would add a bare "|" and fail the comparison.
            for (const QAction* action : popup->actions()) {
                keys += action->text().section(QLatin1Char('\t'), 1) + QLatin1Char('|');
            }
            popup->close();
        });
        window().button(kHelpId)->click();
        QApplication::processEvents();
        // Filled by the callback through its reference. If no menu had opened, the string would
        // still be empty and the comparison would fail.
        EXPECT_EQ(keys, QString::fromUtf8(row.keys));
    }
}

// The rows reach English in different ways: the C locale, LC_ALL=C.UTF-8 overruling a German
// LANGUAGE, POSIX, an English locale, and English at the head of the list. In each the source
// texts have to appear unchanged, down to the spelling "color".
TEST_F(LanguageWindowTest, TheOptionsHintAndMarbleNamesReadAsWrittenInEnglishAndTheCLocale) {
    const struct {
        const char *language, *all, *messages, *lang;
    } rows[] = {
        {nullptr, nullptr, nullptr, "C"},
        {"de", "C.UTF-8", nullptr, "de_DE.UTF-8"},
        {nullptr, nullptr, nullptr, "POSIX"},
        {nullptr, nullptr, nullptr, "en_US.UTF-8"},
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lang);
        // Made before the window and anew in each row; both the window and the dialog have to live
        // under the row's variables.
        const Environment environment(row.language, row.all, row.messages, row.lang);
        window_.reset();
        Open();
        CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text();
        }
        // The hint must be there exactly once. On failure the text of each label is printed, so a
        // changed wording can be read off.
        EXPECT_EQ(
            texts.count(QStringLiteral("To change a player's marble color, click the marble.")), 1)
            << texts.join(QLatin1Char('\n')).toStdString();
        for (int s = 0; s < kSeatCount; ++s) {
            EXPECT_EQ(dialog.colourMarble(s)->accessibleName(),
                      QStringLiteral("Player %1 color").arg(s + 1));
        }
    }
}

TEST_F(LanguageWindowTest, TheStoredLanguageIsSpokenFromTheStartAndAPlayersNameNever) {
    Open("[tarko]\nlanguage=de\nname1=Hans\n");
    EXPECT_EQ(state().statusText, "Willkommen bei Tarko");
    // Built after Open, while the window's stored German is in force, so the title is German
    // although the dialog has not yet been told the language.
    CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
    dialog.SetLanguage(ReadLanguage(*store_));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tarko-Optionen"));
    EXPECT_EQ(dialog.language(), QStringLiteral("de"));
    EXPECT_EQ(static_cast<QLineEdit*>(dialog.control(kFirstNameEditId))->text(), "Hans");
}

// The default is recognised by its English word. A missing name, "Player" and an empty name are
// all shown in the language, while "Spieler" stored under French is just a name and stays,
// although German would use that word.
TEST_F(LanguageWindowTest, TheFirstSeatsDefaultNameIsShownInTheLanguageAndATypedNameAsTyped) {
    const struct {
        const char* settings;
        const char* status;  // at the first turn of a new game
        const char* plate;   // the first seat's label
    } rows[] = {
        {"[tarko]\nlanguage=de\n", "Spieler ist am Zug.", "Spieler"},
        {"[tarko]\nlanguage=de\nname1=Player\n", "Spieler ist am Zug.", "Spieler"},
        {"[tarko]\nlanguage=de\nname1=Hans\n", "Hans ist am Zug.", "Hans"},
        {"[tarko]\nlanguage=fr\nname1=Spieler\n", "Au tour de Spieler.", "Spieler"},
        {"[tarko]\nlanguage=ja\n", "プレイヤーの番です。", "プレイヤー"},
        {"[tarko]\nlanguage=ru\nname1=\n", "Ходит Игрок.", "Игрок"},
        {"", "Player's turn.", "Player"},
    };
    for (const auto& row : rows) {
        // Ends the window of the row before. It also runs ahead of the first Open, and gtest calls
        // it again after the test, so it has to cope with no window being open.
        TearDown();
        Open(row.settings);
        // The welcome text names nobody; a new game brings up the first seat's turn and with it
        // the name.
        window().Command(kNewGameId);
        EXPECT_EQ(state().statusText, row.status) << row.settings;
        EXPECT_EQ(window().labels()[0].text, row.plate) << row.settings;
        EXPECT_EQ(window().labels()[1].text, "Ozzo") << row.settings;
    }
}

// Opens the options, sets seat `seat`'s name box to `typed` unless it is null (after reading what
// the box showed into `shown`) and presses OK.
void ConfirmName(CTarkoDlg& window, int seat, const char* typed, QString& shown) {
    const auto pending = WhenModal([seat, typed, &shown](QWidget* modal) {
        auto* dialog = dynamic_cast<CSetDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The name boxes have consecutive ids, so the seat number is added to the first one.
        auto* box = static_cast<QLineEdit*>(dialog->control(kFirstNameEditId + seat));
        shown = box->text();
        // Null leaves the box as it was shown, while "" empties it, which the game answers with
        // the seat's default name.
        if (typed != nullptr) {
            box->setText(QString::fromUtf8(typed));
        }
        static_cast<QAbstractButton*>(dialog->control(kOkId))->click();
    });
    window.Command(kOptionsId);
    QApplication::processEvents();
}

// The word is translated on the way into the box and back on the way out. "Gracz" typed under
// Polish is stored as "Player"; "spieler" under German differs in case and is stored as typed;
// "Spieler" under French is not the French word and stays.
TEST_F(LanguageWindowTest, TheOptionsKeepTheDefaultNamesWordInEnglish) {
    const struct {
        const char* settings;
        int seat;
        const char* shown;  // in the seat's name box as the options open
        const char* typed;  // null: confirmed as shown
        const char* stored;
    } rows[] = {
        {"[tarko]\nlanguage=de\n", 0, "Spieler", nullptr, "Player"},
        {"[tarko]\nlanguage=de\n", 0, "Spieler", "Hans", "Hans"},
        {"[tarko]\nlanguage=de\n", 0, "Spieler", "", "Player"},
        {"[tarko]\nlanguage=de\n", 0, "Spieler", "spieler", "spieler"},
        {"[tarko]\nlanguage=fr\nname1=Spieler\n", 0, "Spieler", nullptr, "Spieler"},
        {"[tarko]\nlanguage=zh_CN\n", 0, "玩家", nullptr, "Player"},
        {"[tarko]\nlanguage=pl\nname1=Hans\n", 0, "Hans", "Gracz", "Player"},
        {"[tarko]\nlanguage=de\n", 1, "Ozzo", nullptr, "Ozzo"},
        {"[tarko]\nlanguage=de\nname3=Player\n", 2, "Spieler", nullptr, "Player"},
        {"[tarko]\nlanguage=de\n", 3, "Nubbs", "", "Nubbs"},
        {"", 0, "Player", nullptr, "Player"},
    };
    for (const auto& row : rows) {
        TearDown();
        Open(row.settings);
        QString shown;
        ConfirmName(window(), row.seat, row.typed, shown);
        const auto seat = static_cast<std::size_t>(row.seat);
        EXPECT_EQ(shown, QString::fromUtf8(row.shown)) << row.settings << " " << row.seat;
        // The stored value is the English word, so that a later change of language can still
        // recognise the default name.
        EXPECT_EQ(file().Reopen()->GetProfileString(kSettingsSection, kNameKeys[seat], "?"),
                  row.stored)
            << row.settings << " " << row.seat << " " << (row.typed ? row.typed : "-");
        // The running game has to hold the same name as the file, not the translated word from the
        // box.
        EXPECT_EQ(window().game().CurrentOptions().settings.playerName[seat], row.stored)
            << row.settings << " " << row.seat;
    }
}

TEST_F(LanguageWindowTest, ANewLanguageRenamesTheFirstSeatsDefaultAtOnce) {
    Open("[tarko]\nname2=Player\nname3=Joueur\n");
    window().Command(kNewGameId);
    ASSERT_EQ(state().statusText, "Player's turn.");
    // Cuts the first seat's label out of the window's picture. The label and the frame are fetched
    // anew at each call, and copy() returns pixels of its own, so an image taken earlier is not
    // changed by later painting.
    const auto plate = [this] {
        const Label& label = window().labels()[0];
        return window().frame().copy(QRect(QPoint(label.textRect.left, label.textRect.top),
                                           QPoint(label.textRect.right, label.textRect.bottom)));
    };
    const QImage english = plate();
    {
        const Translation german(QStringLiteral("de"));
        QApplication::processEvents();
        EXPECT_EQ(state().statusText, "Spieler ist am Zug.");
        EXPECT_EQ(window().labels()[0].text, "Spieler");
        EXPECT_EQ(window().labels()[1].text, "Spieler");  // "Player" is the word in every seat
        // "Joueur" is what French would call the default, but in the settings it is a typed name
        // and stays in German.
        EXPECT_EQ(window().labels()[2].text, "Joueur");
        EXPECT_EQ(window().labels()[3].text, "Nubbs");
        // Compares pixels: the plate has to be painted again, not just its text changed in memory.
        EXPECT_NE(plate(), english);
        // Only what is shown changes. The name in the settings stays the English word, which is
        // what lets the plate return to "Player" below.
        EXPECT_EQ(state().settings.playerName[0], "Player");
    }
    QApplication::processEvents();
    EXPECT_EQ(state().statusText, "Player's turn.");
    EXPECT_EQ(window().labels()[0].text, "Player");
    // Back in English the plate is the same pixel for pixel, so nothing of the German word is left
    // behind.
    EXPECT_EQ(plate(), english);
}

// Runs three times over the same checks: with the pseudo-language, which also shows texts that
// were not translated, with no translator at all, and with each language. Each dialog is built
// after its translator is in force, so its texts are made in that language.
TEST_F(LanguageWindowTest, EveryTextGoesThroughTheTranslatorAndFitsInEveryLanguage) {
    Open();
    {
        PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        QApplication::processEvents();
        EXPECT_TRUE(QString::fromStdString(state().statusText).startsWith(QLatin1Char('[')));
        // The marbles' descriptions too: no English word is left in them.
        ASSERT_NE(PlaceWordsInForce(), nullptr);
        const std::string marble = DescribeMarble(state(), 0, PlaceWordsInForce());
        // Accenting turns "marble" into "mårblé" and "waiting" into "wåîtîñg". Finding the plain
        // word means that this part of the description did not go through the translator.
        EXPECT_EQ(marble.find("marble"), std::string::npos) << marble;
        EXPECT_EQ(marble.find("waiting"), std::string::npos) << marble;
        for (int id : kButtonIds) {
            EXPECT_TRUE(ButtonName(id).startsWith(QLatin1Char('['))) << id;
        }
        CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
        EXPECT_TRUE(dialog.windowTitle().startsWith(QLatin1Char('[')));
        ExpectDialogFits(dialog, "pseudo", true);
        ExpectAboutAndHelpFit(&window(), "pseudo", true);
        if (qEnvironmentVariableIsSet("TARKO_SHOTS")) {
            // The variable's value is put straight in front of the file name: "shots/" gives
            // "shots/pseudo.png", whereas "shots" gives "shotspseudo.png".
            dialog.grab().save(qEnvironmentVariable("TARKO_SHOTS") + "pseudo.png");
        }
        const TranslatedWording wording;
        for (int scale : {1, 2}) {
            ExpectStatusFits(wording, "pseudo", scale);
        }
        // Has to go before the next block, which measures the English texts with no translator in
        // force.
        QCoreApplication::removeTranslator(&pseudo);
    }
    {
        CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
        ExpectDialogFits(dialog, "en", false);
        ExpectAboutAndHelpFit(&window(), "en", false);
    }
    for (const LanguageName& language : kLanguages) {
        // Declared before the dialog, so the dialog is destroyed first and is in this language for
        // its whole life.
        const Translation translation(QString::fromLatin1(language.code));
        CSetDlg dialog(window().game().CurrentOptions(), window().pictures(), &window());
        ExpectDialogFits(dialog, language.code, false);
        ExpectAboutAndHelpFit(&window(), language.code, false);
        if (qEnvironmentVariableIsSet("TARKO_SHOTS")) {
            dialog.grab().save(qEnvironmentVariable("TARKO_SHOTS") + QLatin1String(language.code) +
                               ".png");
        }
        const TranslatedWording wording;
        // The status line is measured for both sizes, since rounding can make a text fit at one
        // scale and not at the other.
        for (int scale : {1, 2}) {
            ExpectStatusFits(wording, language.code, scale);
        }
    }
}

}  // namespace
}  // namespace tarko::testing
