// The record of games: what a game's rows hold, abandoned games, two writers at once, damaged,
// foreign and newer files, a folder that cannot be written, an older schema brought forward, and
// the Statistics window's figures from a small fixed record.
#include "app/game_record.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "app/record_writer.h"
#include "app/statistics_window.h"
#include "app_fixture.h"

namespace tarko {
namespace {

// A day in the middle of 2026, 13:00 UTC: a time of day that stays on its date in every zone
// from UTC-11 to UTC+10.
constexpr std::int64_t kDay = 1'781'010'000'000;
// 24 * 60 * 60 * 1000 milliseconds. It puts games on following days and checks the distance
// between two days of the chart.
constexpr std::int64_t kDayMs = 86'400'000;

// Builds one seat's result. The seat number also serves as the colour, so seat 2 is stored with
// colour 2, as the row checks below expect.
SeatOutcome Seat(int seat, const char* name, SeatKind kind, int skill, int home, int place) {
    return SeatOutcome{seat, name, kind, skill, seat, home, place};
}

// A won game of `seats`, its winner the seat placed first.
FinishedGame Won(std::int64_t startedMs, std::int64_t durationMs, std::vector<SeatOutcome> seats) {
    // The rolls, captures and turns are fixed at 200, 12 and 150, which the check of the stored
    // row repeats.
    FinishedGame game;
    game.startedMs = startedMs;
    game.durationMs = durationMs;
    game.players = static_cast<int>(seats.size());
    game.rolls = 200;
    game.captures = 12;
    game.turns = 150;
    for (const SeatOutcome& s : seats) {
        if (s.place == 1) {
            game.winner = s.seat;
        }
    }
    // Moved only after the loop above has read the places and the size has been taken.
    game.seats = std::move(seats);
    return game;
}

// Five games: Ann (a person) against computers of each skill, one of them abandoned.
std::vector<FinishedGame> FixedGames() {
    // Built like a won game, which makes seat 2 the winner through its place 1; the winner is then
    // taken back with -1, which the record stores as NULL.
    FinishedGame abandoned = Won(kDay + 2 * kDayMs, 90'000,
                                 {Seat(0, "Ann", SeatKind::PersonHere, 0, 1, 2),
                                  Seat(2, "Ozzo", SeatKind::Computer, 2, 2, 1)});
    abandoned.abandoned = true;
    abandoned.winner = -1;
    // Two games start on the first day, two on the second, and the abandoned one on the third. The
    // four finished ones last 600 000, 1 800 000, 300 000 and 900 000 ms. The tests pick games by
    // index, so the order matters.
    return {
        Won(kDay, 600'000,
            {Seat(0, "Ann", SeatKind::PersonHere, 0, 4, 1),
             Seat(2, "Ozzo", SeatKind::Computer, 0, 2, 2)}),
        Won(kDay + 60'000, 1'800'000,
            {Seat(0, "Ann", SeatKind::PersonHere, 0, 3, 2),
             Seat(1, "Ozzo", SeatKind::Computer, 2, 4, 1),
             Seat(2, "Tavin", SeatKind::Computer, 1, 1, 3)}),
        Won(kDay + kDayMs, 300'000,
            {Seat(0, "Ann", SeatKind::PersonHere, 0, 4, 1),
             Seat(2, "Tavin", SeatKind::Computer, 1, 0, 2)}),
        Won(kDay + kDayMs + 1000, 900'000,
            {Seat(0, "Ann", SeatKind::PersonHere, 0, 2, 2),
             Seat(2, "Ozzo", SeatKind::Computer, 2, 4, 1)}),
        abandoned,
    };
}

// Runs `statement` on the file `path` through a connection of the test's own.
QVariant Query(const QString& path, const QString& statement) {
    // Stays invalid if the file cannot be opened, the statement fails or it gives no row. A
    // statement such as CREATE TABLE still takes effect although nothing comes back.
    QVariant value;
    {
        // The inner block ends the life of the connection object and the query before
        // removeDatabase is called; Qt warns and leaves queries unusable if one is still in use.
        // Removing it also frees the name "check" for the next call.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement) && query.next()) {
                value = query.value(0);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return value;
}

// A missing file reads as empty, like an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives each test a record path in a temporary folder of its own, with no main window behind it.
// The file does not exist until a test or the record creates it.
class GameRecordTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("records.sqlite")); }
};

TEST_F(GameRecordTest, AWonGameIsOneRowWithARowForEachSeat) {
    GameRecord record(Path());
    ASSERT_TRUE(record.Open().ready);
    // The game with three seats, a person and computers of two skills, so one row check covers
    // both kinds.
    const FinishedGame game = FixedGames()[1];
    ASSERT_TRUE(record.Add({game}));
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM games").toInt(), 1);
    // Joining the columns into one text lets a single comparison cover the row and name the column
    // that differs.
    EXPECT_EQ(Query(Path(),
                    "SELECT started_ms || ' ' || duration_ms || ' ' || players || ' ' ||"
                    " abandoned || ' ' || winner || ' ' || rolls || ' ' || captures ||"
                    " ' ' || turns FROM games")
                  .toString(),
              QStringLiteral("%1 1800000 3 0 1 200 12 150").arg(kDay + 60'000));
    // The subquery orders the seats before they are joined. Ann's part, 0:Ann:0:-:0:3:2:0, reads
    // as seat 0, a person, no skill, colour 0, three home, second place, not won: the skill of a
    // person is stored as NULL although the game passed a 0.
    EXPECT_EQ(Query(Path(),
                    "SELECT group_concat(seat || ':' || name || ':' || kind || ':' ||"
                    " ifnull(skill, '-') || ':' || colour || ':' || home || ':' || place ||"
                    " ':' || won, ' ') FROM (SELECT * FROM seats ORDER BY seat)")
                  .toString(),
              QStringLiteral("0:Ann:0:-:0:3:2:0 1:Ozzo:1:2:1:4:1:1 2:Tavin:1:1:2:1:3:0"));
    EXPECT_EQ(Query(Path(), "PRAGMA user_version").toInt(), kRecordSchemaVersion);
}

TEST_F(GameRecordTest, AnAbandonedGameIsRecordedAsAbandonedNotAsALoss) {
    GameRecord record(Path());
    ASSERT_TRUE(record.Open().ready);
    ASSERT_TRUE(record.Add({FixedGames()[4]}));
    // An SQL NULL would make the whole joined text NULL, so the missing winner is replaced by a
    // word first.
    EXPECT_EQ(
        Query(Path(), "SELECT abandoned || ' ' || ifnull(winner, 'none') FROM games").toString(),
        "1 none");
    const auto stats = record.Statistics();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->finished, 0);
    EXPECT_EQ(stats->abandoned, 1);
    EXPECT_TRUE(stats->players.empty());  // nobody has played, won or lost a finished game
    // With no finished game there is no longest one either, and the value stays unset instead of
    // naming a game of length zero.
    EXPECT_FALSE(stats->longest);
}

// Expert, the fourth skill, has figures of its own: its seats and wins, and the games of each
// player against it, apart from Strong's.
TEST_F(GameRecordTest, AnExpertSeatIsCountedAsItsOwnSkill) {
    GameRecord record(Path());
    ASSERT_TRUE(record.Open().ready);
    ASSERT_TRUE(record.Add({Won(kDay, 600'000,
                                {Seat(0, "Ann", SeatKind::PersonHere, 0, 2, 2),
                                 Seat(1, "Nubbs", SeatKind::Computer, 3, 4, 1),
                                 Seat(2, "Ozzo", SeatKind::Computer, 2, 1, 3)}),
                            Won(kDay + 60'000, 600'000,
                                {Seat(0, "Ann", SeatKind::PersonHere, 0, 4, 1),
                                 Seat(2, "Nubbs", SeatKind::Computer, 3, 3, 2)})}));
    const auto stats = record.Statistics();
    ASSERT_TRUE(stats);
    const auto ann = std::find_if(stats->players.begin(), stats->players.end(),
                                  [](const auto& p) { return p.name == "Ann"; });
    ASSERT_NE(ann, stats->players.end());
    // The index is the skill number. Ann met skill 3 in both games and won the second, and met
    // skill 2 once, in the game she lost.
    EXPECT_EQ(ann->gamesAgainst, (std::array<std::int64_t, 4>{0, 0, 1, 2}));
    EXPECT_EQ(ann->winsAgainst, (std::array<std::int64_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(stats->skills[3].seats, 2);
    EXPECT_EQ(stats->skills[3].wins, 1);
    EXPECT_EQ(stats->skills[2].seats, 1);
    EXPECT_EQ(stats->skills[2].wins, 0);

    // The window has a column against Expert and a row of its own for it.
    StatisticsWindow window(Path(), nullptr);
    // The checks in the loop run only for tables with a known name; counting them keeps a renamed
    // table from passing unseen.
    int tablesSeen = 0;
    for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
        if (table->accessibleName() == "Players") {
            ++tablesSeen;
            // Four columns for the name, the games, the wins and their share come first, then one
            // for each skill, so skill 3 stands in column 4 + 3 = 7.
            ASSERT_EQ(table->columnCount(), 8);
            EXPECT_EQ(table->horizontalHeaderItem(7)->text(), "Against Expert");
            EXPECT_EQ(table->item(0, 0)->text(), "Ann");
            EXPECT_EQ(table->item(0, 7)->text(), "1 of 2 (50.0 %)");
        } else if (table->accessibleName() == "Computer skills") {
            ++tablesSeen;
            // The rows follow the skill numbers, so row 3 is skill 3.
            ASSERT_EQ(table->rowCount(), 4);
            EXPECT_EQ(table->item(3, 0)->text(), "Expert");
            EXPECT_EQ(table->item(3, 1)->text(), "2");
            EXPECT_EQ(table->item(3, 2)->text(), "1");
        }
    }
    EXPECT_EQ(tablesSeen, 2);
}

TEST_F(GameRecordTest, TheFiguresOfASmallFixedRecord) {
    GameRecord record(Path());
    ASSERT_TRUE(record.Open().ready);
    ASSERT_TRUE(record.Add(FixedGames()));
    const auto stats = record.Statistics();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->finished, 4);
    EXPECT_EQ(stats->abandoned, 1);
    // Players are told apart by name alone: Ozzo sat in different seats with skills 0 and 2, yet
    // those games add up to one entry of three.
    ASSERT_EQ(stats->players.size(), 3u);
    const auto& ann = stats->players[0];
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.games, 4);
    EXPECT_EQ(ann.wins, 2);
    // Ann met skill 0 in the first game, skill 1 in the second and third, and skill 2 in the
    // second and fourth. The second game counts against both of its skills, so these add up to 5
    // although she finished 4 games.
    EXPECT_EQ(ann.gamesAgainst, (std::array<std::int64_t, 4>{1, 2, 2, 0}));
    EXPECT_EQ(ann.winsAgainst, (std::array<std::int64_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(stats->players[1].name, "Ozzo");
    EXPECT_EQ(stats->players[1].games, 3);
    EXPECT_EQ(stats->players[1].wins, 2);
    EXPECT_EQ(stats->players[2].name, "Tavin");
    EXPECT_EQ(stats->skills[0].seats, 1);
    EXPECT_EQ(stats->skills[0].wins, 0);
    EXPECT_EQ(stats->skills[1].seats, 2);
    EXPECT_EQ(stats->skills[1].wins, 0);
    // The seat of skill 2 in the abandoned game is left out; counting it would make this 3.
    EXPECT_EQ(stats->skills[2].seats, 2);
    EXPECT_EQ(stats->skills[2].wins, 2);
    // Checked before both are dereferenced below. The abandoned game lasted 90 000 ms and would be
    // the shortest if it were counted.
    ASSERT_TRUE(stats->longest && stats->shortest);
    EXPECT_EQ(stats->longest->durationMs, 1'800'000);
    EXPECT_EQ(stats->longest->winner, "Ozzo");
    EXPECT_EQ(stats->shortest->durationMs, 300'000);
    EXPECT_EQ(stats->shortest->winner, "Ann");

    const auto charts = record.Charts("Ann", 600'000);
    ASSERT_TRUE(charts);
    // The third day has only the abandoned game and gets no entry.
    ASSERT_EQ(charts->days.size(), 2u);
    // The first day holds the games of 600 000 ms, which Ann won, and 1 800 000 ms, which she
    // lost. The second day also has one win in two.
    EXPECT_EQ(charts->days[0].games, 2);
    EXPECT_EQ(charts->days[0].wins, 1);
    EXPECT_EQ(charts->days[1].games, 2);
    EXPECT_EQ(charts->days[1].wins, 1);
    EXPECT_EQ(charts->days[1].dayMs - charts->days[0].dayMs, kDayMs);
    // A bucket holds the lengths up to and including its end: 300 000 and 600 000 ms in the
    // first, 900 000 in the second, 1 800 000 in the third.
    EXPECT_EQ(charts->lengths, (std::vector<std::int64_t>{2, 1, 1}));

    // The window shows the same figures.
    StatisticsWindow window(Path(), nullptr);
    // Takes the first table found, which the accessible name further down confirms to be the one
    // of the players.
    const auto* players = window.findChild<QTableWidget*>();
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->rowCount(), 3);
    EXPECT_EQ(players->item(0, 0)->text(), "Ann");
    EXPECT_EQ(players->item(0, 1)->text(), "4");
    EXPECT_EQ(players->item(0, 2)->text(), "2");
    EXPECT_EQ(players->item(0, 3)->text(), "50.0 %");
    // Column 6 is 4 + 2, the games against skill 2, and shows the same 2 games and 0 wins as the
    // arrays above.
    EXPECT_EQ(players->item(0, 6)->text(), "0 of 2 (0.0 %)");
    // What a screen reader hears of the tables and the charts.
    EXPECT_EQ(players->accessibleName(), "Players");
    const QWidget* chart = nullptr;
    // Looks the chart up by the name that assistive tools read, so the test needs no knowledge of
    // the widget's class.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->accessibleName() == "Charts") {
            chart = child;
        }
    }
    ASSERT_NE(chart, nullptr);
    // One win in the 2 games of the first day and 2 in all 4 games both come to 50.0 %.
    EXPECT_TRUE(chart->accessibleDescription().startsWith(
        "Ann won 50.0 % of the games of the first day and 50.0 % of all games over 2 days."))
        << chart->accessibleDescription().toStdString();
    EXPECT_EQ(chart->focusPolicy(), Qt::TabFocus);
    // Pictures are written only when the variable is set; an ordinary run never shows the window
    // here.
    if (const char* grab = std::getenv("TARKO_UI_GRAB_DIR")) {
        QDir().mkpath(QString::fromLocal8Bit(grab));
        window.show();
        window.grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/statistics.png"));
    }
}

TEST_F(GameRecordTest, ResetLeavesAnEmptyRecordThatTakesNewGames) {
    GameRecord record(Path());
    ASSERT_TRUE(record.Open().ready);
    ASSERT_TRUE(record.Add(FixedGames()));
    ASSERT_TRUE(record.Reset());
    EXPECT_EQ(record.Statistics()->finished, 0);
    // The seat rows must go with their games, or they would be left pointing at games that no
    // longer exist.
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM seats").toInt(), 0);
    // The same object takes the next game without being opened again.
    ASSERT_TRUE(record.Add({FixedGames()[0]}));
    EXPECT_EQ(record.Statistics()->finished, 1);
}

TEST_F(GameRecordTest, LengthsRoundAlikeInTheTextsAndOnTheChartsAxis) {
    // The rows sit on both sides of each rounding step. Rounding to seconds comes before splitting
    // into minutes: 59 600 ms is 60 s and so "1 min 00 s", never "60 s". From an hour up the text
    // rounds to minutes, so 60 min 29 s stays at "1 h 00 min" and 60 min 30 s becomes "1 h 01
    // min".
    const struct {
        std::int64_t ms;
        const char* text;
    } rows[] = {
        {0, "0 s"},
        {499, "0 s"},
        {500, "1 s"},
        {59'499, "59 s"},
        {59'600, "1 min 00 s"},
        {761'700, "12 min 42 s"},
        {3'599'600, "1 h 00 min"},
        {3'629'000, "1 h 00 min"},
        {3'630'000, "1 h 01 min"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GameLengthText(row.ms), row.text) << row.ms;
    }
    // The axis of the lengths ends where the last bar ends: at the longest game itself when that
    // is a whole number of bars, and never a bar past it.
    for (const std::int64_t longest : {1'800'000LL, 59'600LL, 90'000LL, 761'700LL, 7'200'000LL}) {
        // Every length gets an empty record of its own, or the longest game of an earlier round
        // would still set the number of bars.
        const QTemporaryDir scratch;
        GameRecord record(scratch.filePath(QStringLiteral("r.sqlite")));
        ASSERT_TRUE(record.Open().ready);
        ASSERT_TRUE(record.Add({Won(kDay, longest / 3,
                                    {Seat(0, "Ann", SeatKind::PersonHere, 0, 4, 1),
                                     Seat(2, "Ozzo", SeatKind::Computer, 1, 2, 2)}),
                                Won(kDay, longest,
                                    {Seat(0, "Ann", SeatKind::PersonHere, 0, 4, 1),
                                     Seat(2, "Ozzo", SeatKind::Computer, 1, 2, 2)})}));
        // The bar width is derived from the longest game, and the same width must be used for the
        // chart and for computing where its axis ends.
        const std::int64_t bucket = LengthBucketMs(longest);
        const auto charts = record.Charts("Ann", bucket);
        ASSERT_TRUE(charts);
        const std::int64_t axisEnd = bucket * static_cast<std::int64_t>(charts->lengths.size());
        EXPECT_LE(charts->lengths.size(), 30u) << longest;
        EXPECT_GE(axisEnd, longest) << longest;
        // Together with the check above, this puts the axis end less than one bar past the longest
        // game. If the length is a multiple of the bar width, the end must therefore equal it, and
        // the two texts must match.
        EXPECT_LT(axisEnd - longest, bucket) << longest;
        if (longest % bucket == 0) {
            EXPECT_EQ(GameLengthText(axisEnd), GameLengthText(longest)) << longest;
        }
    }
}

TEST_F(GameRecordTest, TheChartIsTitledWithAChoiceAndTheColumnsKeepTheirWidthsAfterReset) {
    // An empty name means that no player is chosen, and the title becomes a request to choose one.
    EXPECT_EQ(SharesChartTitle(QString()), "Choose a player");
    EXPECT_EQ(SharesChartTitle(QStringLiteral("Ann")), "Share of wins of Ann, over time");
    {
        // The block closes this record before the window opens the file, so the window starts from
        // what is on disk.
        GameRecord record(Path());
        ASSERT_TRUE(record.Open().ready);
        ASSERT_TRUE(record.Add(FixedGames()));
    }
    StatisticsWindow window(Path(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto tables = window.findChildren<QTableWidget*>();
    ASSERT_EQ(tables.size(), 2);
    // Armed before AskReset, which does not come back until the question has been answered.
    const auto pending = testing::WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    window.AskReset();
    ASSERT_TRUE(window.statistics());
    // The widths below are measured with no players left, when there is no content to hold the
    // columns open.
    ASSERT_EQ(window.statistics()->finished, 0);
    // Lets pending layout work finish, so the widths measured are the final ones.
    QApplication::processEvents();
    if (const char* grab = std::getenv("TARKO_UI_GRAB_DIR")) {
        QDir().mkpath(QString::fromLocal8Bit(grab));
        window.grab().save(QString::fromLocal8Bit(grab) + QStringLiteral("/statistics-reset.png"));
    }
    for (const QTableWidget* table : tables) {
        SCOPED_TRACE(table->accessibleName().toStdString());
        const QFontMetrics metrics(table->horizontalHeader()->font());
        // The columns fill the table's width: the last one takes what the others leave.
        int total = 0;
        for (int c = 0; c < table->columnCount(); ++c) {
            total += table->columnWidth(c);
        }
        // One pixel less than the full width is accepted.
        EXPECT_GE(total, table->viewport()->width() - 1);
        for (int c = 0; c < table->columnCount(); ++c) {
            const QString header = table->horizontalHeaderItem(c)->text();
            // A column narrower than its heading would cut the text, so the heading's width in the
            // header's own font is the lower limit.
            EXPECT_GE(table->columnWidth(c), metrics.horizontalAdvance(header))
                << header.toStdString();
        }
    }
}

// Reset asks first and No keeps every game; Tab goes through the window's parts in reading order.
TEST_F(GameRecordTest, TheStatisticsWindowResetsOnlyOnYesAndTabReachesEveryPart) {
    {
        GameRecord record(Path());
        ASSERT_TRUE(record.Open().ready);
        ASSERT_TRUE(record.Add(FixedGames()));
    }
    StatisticsWindow window(Path(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without an active window the application has no focus widget, and the loop below would stop
    // at its first check.
    window.activateWindow();
    QStringList reached;
    // Notes the focused part first and then presses Tab, so the first entry is where the focus
    // starts. Buttons are known by their text, other parts by their accessible name.
    for (int i = 0; i < 7; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const auto* button = qobject_cast<QPushButton*>(focus);
        reached << (button != nullptr ? button->text() : focus->accessibleName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    ASSERT_EQ(reached.size(), 7);
    EXPECT_EQ(reached[0], "Players");
    EXPECT_EQ(reached[1], "Computer skills");
    // The longest game lasted 1 800 000 ms, which is 30 minutes. Only the start is compared, as
    // more text may follow.
    EXPECT_TRUE(reached[2].startsWith("Longest game: 30 min 00 s")) << reached[2].toStdString();
    EXPECT_EQ(reached[3], "Player shown in the chart");
    EXPECT_EQ(reached[4], "Charts");
    EXPECT_EQ(reached[5], "&Reset...");
    EXPECT_EQ(reached[6], "Close");

    // No has to come first: the four games it must leave are the ones that Yes then removes.
    for (const auto& [answer, finished] :
         {std::pair{QMessageBox::No, 4}, std::pair{QMessageBox::Yes, 0}}) {
        // The init-capture makes a copy, since a structured binding cannot be captured by its
        // plain name before C++20.
        const auto pending = testing::WhenModal([answer = answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(answer)->click();
        });
        window.AskReset();
        ASSERT_TRUE(window.statistics());
        EXPECT_EQ(window.statistics()->finished, finished);
    }
    // The totals are stored in a table of their own, so clearing the games alone would leave old
    // figures behind.
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM player_totals").toInt(), 0);
}

TEST_F(GameRecordTest, DamagedAndForeignFilesAreMovedAsideAndANewRecordBegun) {
    // The function writes an unusable file at the path it is given; the loop below treats all the
    // cases alike.
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"not a database",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(8192, 'x'));
         }},
        {"a damaged record",
         [](const QString& path) {
             {
                 // The block closes the record before its file is overwritten.
                 GameRecord record(path);
                 ASSERT_TRUE(record.Open().ready);
                 ASSERT_TRUE(record.Add(FixedGames()));
             }
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(0);
             // The length is given because the text contains a zero byte, at which the plain
             // overload would stop. What lies past these 30 bytes stays as the record wrote it.
             file.write("SQLite format 2\0 garbage here", 30);  // the header no longer SQLite's
         }},
        {"another program's database",
         [](const QString& path) {
             // A valid SQLite file, but with neither the record's application id nor its tables,
             // so it must not be taken for an empty record.
             Query(path, "CREATE TABLE notes (text TEXT)");
             Query(path, "INSERT INTO notes VALUES ('mine')");
         }},
    };
    for (const Case& c : cases) {
        // Removes the new record that the previous case left at this path.
        QFile::remove(Path());
        c.make(Path());
        // Read before Open, so that the file set aside can be compared byte by byte.
        const QByteArray before = ReadAll(Path());
        GameRecord record(Path());
        const GameRecord::Opened opened = record.Open();
        EXPECT_TRUE(opened.ready) << c.name << ": " << opened.error.toStdString();
        ASSERT_FALSE(opened.setAside.isEmpty()) << c.name;
        EXPECT_EQ(ReadAll(opened.setAside), before) << c.name;  // kept as it was
        // The new record must be usable at once, on the same object that moved the old file away.
        EXPECT_TRUE(record.Add({FixedGames()[0]})) << c.name;
        EXPECT_EQ(record.Statistics()->finished, 1) << c.name;
        QFile::remove(opened.setAside);
    }
}

TEST_F(GameRecordTest, ARecordOfANewerTarkoIsLeftAloneAndNotWritten) {
    // The application id marks the file as the record's own, so the version 99 is the reason for
    // refusing it and not a foreign origin.
    Query(Path(), QStringLiteral("PRAGMA application_id = %1").arg(kRecordApplicationId));
    Query(Path(), "PRAGMA user_version = 99");
    const QByteArray before = ReadAll(Path());
    GameRecord record(Path());
    const GameRecord::Opened opened = record.Open();
    EXPECT_FALSE(opened.ready);
    EXPECT_TRUE(opened.setAside.isEmpty());
    // Adding after a refused Open fails and leaves the file's bytes unchanged.
    EXPECT_FALSE(record.Add({FixedGames()[0]}));
    EXPECT_EQ(ReadAll(Path()), before);
}

TEST_F(GameRecordTest, AnOlderSchemaIsMigratedKeepingItsGames) {
    // The file as the first version of the record wrote it: the two tables, no indexes.
    {
        // The block closes the connection before it is removed by name and before the record opens
        // the file.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* statement :
             {"CREATE TABLE games (id INTEGER PRIMARY KEY, started_ms INTEGER NOT NULL,"
              " duration_ms INTEGER NOT NULL, players INTEGER NOT NULL,"
              " abandoned INTEGER NOT NULL, winner INTEGER, rolls INTEGER NOT NULL,"
              " captures INTEGER NOT NULL, turns INTEGER NOT NULL)",
              "CREATE TABLE seats (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE"
              " CASCADE, seat INTEGER NOT NULL, name TEXT NOT NULL, kind INTEGER NOT NULL,"
              " skill INTEGER, colour INTEGER NOT NULL, home INTEGER NOT NULL,"
              " place INTEGER NOT NULL, finished INTEGER NOT NULL, won INTEGER NOT NULL,"
              " opponents INTEGER NOT NULL, PRIMARY KEY (game_id, seat))",
              "INSERT INTO games VALUES (1, 1000, 5000, 2, 0, 0, 10, 1, 8)",
              "INSERT INTO seats VALUES (1, 0, 'Old', 0, NULL, 0, 4, 1, 1, 1, 2)",
              "INSERT INTO seats VALUES (1, 2, 'Ozzo', 1, 1, 2, 0, 2, 1, 0, 0)",
              "PRAGMA application_id = 1414679375", "PRAGMA user_version = 1"}) {
            ASSERT_TRUE(query.exec(QString::fromUtf8(statement))) << statement;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    // The statement above spells the id out as a number. If the constant changed, the file would
    // count as foreign and be set aside, and the test would no longer reach the migration.
    ASSERT_EQ(kRecordApplicationId, 1414679375);

    GameRecord record(Path());
    const GameRecord::Opened opened = record.Open();
    ASSERT_TRUE(opened.ready) << opened.error.toStdString();
    EXPECT_TRUE(opened.setAside.isEmpty());
    EXPECT_EQ(Query(Path(), "PRAGMA user_version").toInt(), kRecordSchemaVersion);
    // sqlite_master lists tables and indexes alike, so one count covers the index and the totals
    // that the old file lacked.
    EXPECT_EQ(Query(Path(),
                    "SELECT count(*) FROM sqlite_master WHERE name IN ('games_by_length',"
                    " 'player_totals', 'skill_totals', 'player_days', 'seats_totals')")
                  .toInt(),
              5);
    // The totals count the old game and every new one.
    ASSERT_TRUE(record.Add({FixedGames()[2]}));
    const auto stats = record.Statistics();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->finished, 2);
    // Old and Ozzo from the migrated game, Ann and Tavin from the added one.
    ASSERT_EQ(stats->players.size(), 4u);
    for (const auto& player : stats->players) {
        if (player.name == "Old") {
            EXPECT_EQ(player.games, 1);
            // The old game's opponent had skill 1, so the win appears at index 1. This shows that
            // the totals were filled from the existing rows.
            EXPECT_EQ(player.winsAgainst[1], 1);
        }
        if (player.name == "Tavin") {
            EXPECT_EQ(player.games, 1);
        }
    }
    EXPECT_EQ(stats->skills[1].seats, 2);  // the old game's Ozzo and the new game's Tavin
    // The old game began 1000 ms after the epoch, and its single day must appear in the chart as
    // well.
    const auto charts = record.Charts("Old", 60'000);
    ASSERT_TRUE(charts);
    ASSERT_EQ(charts->days.size(), 1u);
    EXPECT_EQ(charts->days[0].wins, 1);
}

TEST_F(GameRecordTest, AFolderThatCannotBeMadeLeavesTheGameGoingWithOneMessage) {
    // Below a regular file no folder can be made, whoever runs the test.
    QFile blocker(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("data/tarko/records.sqlite"));
    GameRecord record(path);
    const GameRecord::Opened opened = record.Open();
    EXPECT_FALSE(opened.ready);
    EXPECT_FALSE(opened.error.isEmpty());

    // The writer's messages reach this object through the event loop, so it must outlive the
    // writer, and events are processed before the messages are counted.
    QObject context;
    QStringList messages;
    {
        RecordWriter writer(path, &context, [&messages](const QString& m) { messages << m; });
        for (const FinishedGame& game : FixedGames()) {
            writer.Write(game);  // returns at once
        }
        // Waits until the games handed over have been dealt with, so all five have failed before
        // the count is taken.
        writer.Flush();
    }
    QCoreApplication::processEvents();
    // Five games failed, but the message comes once.
    ASSERT_EQ(messages.size(), 1);
    // The path may be written with the platform's own separators or with slashes; both are
    // accepted.
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path)) || messages[0].contains(path));
}

// Under root the folder stays writable and the test skips; the entry
// app_record_read_only_folder_as_nobody then runs it again as the user nobody.
TEST_F(GameRecordTest, AReadOnlyFolderIsReportedAndNothingBreaks) {
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The owner may list and enter the folder but create nothing in it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Gives the write permission back when the test ends, including through a failed ASSERT or the
    // skip below, so that the temporary folder can be removed.
    const struct Restore {
        QString folder;
        ~Restore() {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } restore{folder};
    // Trying a real write is the test of the permission: a user whom the folder's mode does not
    // bind would succeed here, and the failures expected below would not happen.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        GTEST_SKIP() << "this user (uid " << getuid() << ") writes into read-only folders";
    }
    const QString path = QDir(folder).filePath(QStringLiteral("records.sqlite"));
    {
        GameRecord record(path);
        const GameRecord::Opened opened = record.Open();
        EXPECT_FALSE(opened.ready);
        EXPECT_FALSE(opened.error.isEmpty());
    }
    // The program's writer: every game of a session is handed to it, it tells once that games
    // cannot be recorded, and each game is done with at once.
    QObject context;
    QStringList messages;
    {
        RecordWriter writer(path, &context, [&messages](const QString& m) { messages << m; });
        // Flushing and processing events after each game gives every failure its own chance to
        // raise a message, so the single one below is not an effect of handing the games over
        // together.
        for (const FinishedGame& game : FixedGames()) {
            writer.Write(game);
            writer.Flush();
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(
        messages[0].startsWith(QStringLiteral("Games cannot be recorded in %1: ").arg(path)))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral(". Play goes on.")))
        << messages[0].toStdString();
    // Not even an empty file may be left behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(GameRecordTest, TheWriterWritesFromItsOwnThreadAndIsDoneWhenFlushed) {
    QObject context;
    QStringList messages;
    RecordWriter writer(Path(), &context, [&messages](const QString& m) { messages << m; });
    for (const FinishedGame& game : FixedGames()) {
        writer.Write(game);
    }
    writer.Flush();
    // The writer still exists here, so a separate connection seeing all five games shows that
    // Flush waits until they are committed.
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM games").toInt(), 5);
    // A message waiting in the queue would arrive now; without this the empty list would prove
    // nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GameRecordTest, TwoProgramsRecordingIntoOneFileAtOnceLoseNoGame) {
    const QString sim = QStringLiteral(TARKO_SIM);
    std::array<QProcess, 2> runs;
    // Both programs start before either is waited for, so their writes overlap. The seeds 1 and 2
    // give them different games.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        runs[i].start(sim, {"--games", "1500", "--players", "2", "--seed", QString::number(i + 1),
                            "--record", Path()});
    }
    // Meanwhile this process adds games one transaction at a time, as the program does.
    GameRecord record(Path());
    // May happen while the other two are creating the same file, and must still succeed.
    const GameRecord::Opened opened = record.Open();
    ASSERT_TRUE(opened.ready) << opened.error.toStdString();
    int added = 0;
    int seats = 0;
    // Goes through the five fixed games 40 times. They have 2, 3, 2, 2 and 2 seats, 11 a round, so
    // 440 seats are added.
    for (int i = 0; i < 200; ++i) {
        const FinishedGame game = FixedGames()[static_cast<std::size_t>(i % 5)];
        added += record.Add({game}) ? 1 : 0;
        seats += static_cast<int>(game.seats.size());
    }
    // A write that gave up because another program held the file would show here as a smaller
    // number.
    EXPECT_EQ(added, 200);
    for (QProcess& run : runs) {
        // Each program gets up to two minutes; counting before both have ended would miss games.
        ASSERT_TRUE(run.waitForFinished(120000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    }
    // 2 * 1500 games from the programs and 200 from this process.
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM games").toInt(), 3200);
    // The programs play with two seats, so 3000 games give 6000 rows, and the 440 counted above
    // make 6440.
    EXPECT_EQ(Query(Path(), "SELECT count(*) FROM seats").toInt(), 6000 + seats);
    EXPECT_EQ(Query(Path(), "PRAGMA integrity_check").toString(), "ok");
}

}  // namespace
}  // namespace tarko
