// The record of every game, in SQLite through Qt SQL. Every value reaches SQLite as a bound
// parameter, never as part of a statement's text.
#include "app/game_record.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace tarko {
namespace {

// The schema, one step per version: step k brings a file of version k - 1 to version k.
const char* const kVersion1[] = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " started_ms INTEGER NOT NULL,"
    " duration_ms INTEGER NOT NULL,"
    " players INTEGER NOT NULL,"
    " abandoned INTEGER NOT NULL,"
    " winner INTEGER,"
    " rolls INTEGER NOT NULL,"
    " captures INTEGER NOT NULL,"
    " turns INTEGER NOT NULL)",
    // One row for each seat that played; `finished` and `won` repeat the game's outcome and
    // `opponents` has bit k set when another seat was a computer of skill k, so that the figures
    // of a player are read from this table alone.
    "CREATE TABLE seats ("
    " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " seat INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " kind INTEGER NOT NULL,"
    " skill INTEGER,"
    " colour INTEGER NOT NULL,"
    " home INTEGER NOT NULL,"
    " place INTEGER NOT NULL,"
    " finished INTEGER NOT NULL,"
    " won INTEGER NOT NULL,"
    " opponents INTEGER NOT NULL,"
    " PRIMARY KEY (game_id, seat))",
};
// Indexes for the longest and shortest game, and running totals kept by triggers in the same
// transaction as each game, so that the Statistics window reads a few rows however many games
// there are. The totals of the games already there are counted once.
const char* const kVersion2[] = {
    "CREATE INDEX games_by_length ON games (abandoned, duration_ms)",
    "CREATE TABLE player_totals ("
    " name TEXT PRIMARY KEY, games INTEGER NOT NULL, wins INTEGER NOT NULL,"
    " games_easy INTEGER NOT NULL, wins_easy INTEGER NOT NULL,"
    " games_classic INTEGER NOT NULL, wins_classic INTEGER NOT NULL,"
    " games_strong INTEGER NOT NULL, wins_strong INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TABLE skill_totals ("
    " skill INTEGER PRIMARY KEY, seats INTEGER NOT NULL, wins INTEGER NOT NULL)",
    // A player's finished games and wins by local day (the day's first second, as if UTC).
    "CREATE TABLE player_days ("
    " name TEXT NOT NULL, day INTEGER NOT NULL, games INTEGER NOT NULL, wins INTEGER NOT NULL,"
    " PRIMARY KEY (name, day)) WITHOUT ROWID",
    "CREATE TRIGGER seats_totals AFTER INSERT ON seats WHEN NEW.finished = 1 BEGIN"
    " INSERT INTO player_totals VALUES (NEW.name, 1, NEW.won,"
    "  (NEW.opponents & 1) > 0, NEW.won AND (NEW.opponents & 1) > 0,"
    "  (NEW.opponents & 2) > 0, NEW.won AND (NEW.opponents & 2) > 0,"
    "  (NEW.opponents & 4) > 0, NEW.won AND (NEW.opponents & 4) > 0)"
    "  ON CONFLICT (name) DO UPDATE SET games = games + 1, wins = wins + excluded.wins,"
    "  games_easy = games_easy + excluded.games_easy, wins_easy = wins_easy + excluded.wins_easy,"
    "  games_classic = games_classic + excluded.games_classic,"
    "  wins_classic = wins_classic + excluded.wins_classic,"
    "  games_strong = games_strong + excluded.games_strong,"
    "  wins_strong = wins_strong + excluded.wins_strong;"
    " INSERT INTO skill_totals SELECT NEW.skill, 1, NEW.won"
    "  WHERE NEW.kind = 1 AND NEW.skill BETWEEN 0 AND 2"
    "  ON CONFLICT (skill) DO UPDATE SET seats = seats + 1, wins = wins + excluded.wins;"
    " INSERT INTO player_days SELECT NEW.name, CAST(strftime('%s', started_ms / 1000,"
    "  'unixepoch', 'localtime', 'start of day') AS INTEGER), 1, NEW.won"
    "  FROM games WHERE id = NEW.game_id"
    "  ON CONFLICT (name, day) DO UPDATE SET games = games + 1, wins = wins + excluded.wins;"
    " END",
    "INSERT INTO player_totals SELECT name, count(*), sum(won),"
    " sum((opponents & 1) > 0), sum(won AND (opponents & 1) > 0),"
    " sum((opponents & 2) > 0), sum(won AND (opponents & 2) > 0),"
    " sum((opponents & 4) > 0), sum(won AND (opponents & 4) > 0)"
    " FROM seats WHERE finished = 1 GROUP BY name",
    "INSERT INTO skill_totals SELECT skill, count(*), sum(won) FROM seats"
    " WHERE finished = 1 AND kind = 1 AND skill BETWEEN 0 AND 2 GROUP BY skill",
    "INSERT INTO player_days SELECT s.name, CAST(strftime('%s', g.started_ms / 1000, 'unixepoch',"
    " 'localtime', 'start of day') AS INTEGER) AS day, count(*), sum(s.won)"
    " FROM seats s JOIN games g ON g.id = s.game_id WHERE s.finished = 1 GROUP BY s.name, day",
};

// The fourth computer skill, Expert: its column of games and wins per player, and the triggers
// counting its seats and the games against it. No game of an older record has an Expert seat.
const char* const kVersion3[] = {
    "ALTER TABLE player_totals ADD COLUMN games_expert INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE player_totals ADD COLUMN wins_expert INTEGER NOT NULL DEFAULT 0",
    "DROP TRIGGER seats_totals",
    "CREATE TRIGGER seats_totals AFTER INSERT ON seats WHEN NEW.finished = 1 BEGIN"
    " INSERT INTO player_totals VALUES (NEW.name, 1, NEW.won,"
    "  (NEW.opponents & 1) > 0, NEW.won AND (NEW.opponents & 1) > 0,"
    "  (NEW.opponents & 2) > 0, NEW.won AND (NEW.opponents & 2) > 0,"
    "  (NEW.opponents & 4) > 0, NEW.won AND (NEW.opponents & 4) > 0,"
    "  (NEW.opponents & 8) > 0, NEW.won AND (NEW.opponents & 8) > 0)"
    "  ON CONFLICT (name) DO UPDATE SET games = games + 1, wins = wins + excluded.wins,"
    "  games_easy = games_easy + excluded.games_easy, wins_easy = wins_easy + excluded.wins_easy,"
    "  games_classic = games_classic + excluded.games_classic,"
    "  wins_classic = wins_classic + excluded.wins_classic,"
    "  games_strong = games_strong + excluded.games_strong,"
    "  wins_strong = wins_strong + excluded.wins_strong,"
    "  games_expert = games_expert + excluded.games_expert,"
    "  wins_expert = wins_expert + excluded.wins_expert;"
    " INSERT INTO skill_totals SELECT NEW.skill, 1, NEW.won"
    "  WHERE NEW.kind = 1 AND NEW.skill BETWEEN 0 AND 3"
    "  ON CONFLICT (skill) DO UPDATE SET seats = seats + 1, wins = wins + excluded.wins;"
    " INSERT INTO player_days SELECT NEW.name, CAST(strftime('%s', started_ms / 1000,"
    "  'unixepoch', 'localtime', 'start of day') AS INTEGER), 1, NEW.won"
    "  FROM games WHERE id = NEW.game_id"
    "  ON CONFLICT (name, day) DO UPDATE SET games = games + 1, wins = wins + excluded.wins;"
    " END",
};

// A range over one version's statements, so that arrays of different lengths fit in one table.
// Each entry is a single statement, because Qt's SQLite driver refuses a text holding several.
struct Step {
    const char* const* begin;
    const char* const* end;
};
// Slot k - 1 brings a file to version k, so a file at version 1 starts with slot 1. Files past a
// step never run it again: a change of schema belongs in a new step at the end, with
// kRecordSchemaVersion raised to match.
const Step kSteps[kRecordSchemaVersion] = {
    {std::begin(kVersion1), std::end(kVersion1)},
    {std::begin(kVersion2), std::end(kVersion2)},
    {std::begin(kVersion3), std::end(kVersion3)},
};

// Qt keeps connections in one table for the whole process, keyed by name; the atomic count gives
// records made on different threads different names.
std::atomic<int> connectionCount{0};
constexpr qint64 kMaxLengthBuckets = 240;

// Runs one statement whose rows are not needed. `error` may be null; the rollbacks below pass
// null, so that the text of the first failure is kept.
bool Exec(QSqlDatabase& db, const QString& statement, QString* error) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        if (error != nullptr) {
            *error = query.lastError().text();
        }
        return false;
    }
    return true;
}

// The single value a statement gives, or an invalid QVariant when it fails.
QVariant Value(const QSqlDatabase& db, const QString& statement, QString* error = nullptr) {
    QSqlQuery query(db);
    // A statement that runs but gives no row counts as a failure too. The caller then gets an
    // invalid QVariant, whose toInt() is 0.
    if (!query.exec(statement) || !query.next()) {
        if (error != nullptr) {
            *error = query.lastError().text();
        }
        return {};
    }
    return query.value(0);
}

// A free dated name beside `path` for a file set aside: path.bad-YYYYMMDD-HHMMSS, then -2, -3...
QString SetAsideName(const QString& path) {
    const QString base = path + QStringLiteral(".bad-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = base + QStringLiteral("-%1").arg(n);
    }
    return name;
}

}  // namespace

QString GameRecord::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("records.sqlite"));
}

GameRecord::GameRecord(QString path)
    : path_(std::move(path)),
      connection_(QStringLiteral("tarko-record-%1").arg(connectionCount.fetch_add(1))) {}

// removeDatabase expects that no QSqlDatabase object of the connection is still alive, so the
// handle lives in a block of its own and is gone before the name is removed.
GameRecord::~GameRecord() {
    if (QSqlDatabase::contains(connection_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Gives a handle to the registered connection; the false keeps Qt from opening it as a side
// effect. A Qt SQL connection belongs to the thread that made it, so later calls stay on Open's
// thread.
QSqlDatabase GameRecord::Database() const {
    return QSqlDatabase::database(connection_, false);
}

bool GameRecord::IsOpen() const {
    return QSqlDatabase::contains(connection_) && Database().isOpen();
}

// Decides by what the file holds: a record of this program or an empty file is migrated and made
// ready, a newer record is refused and left as it is, and a file that does not read as one of
// these is renamed to make room for a new one. `setAside` names the renamed file and stays set
// even if the new one then fails.
GameRecord::Opened GameRecord::Open(bool checkPages) {
    Opened opened;
    if (path_.isEmpty()) {
        opened.error = QStringLiteral("no record file is in use");
        return opened;
    }
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        opened.error =
            QStringLiteral("cannot make the folder %1").arg(QFileInfo(path_).absolutePath());
        return opened;
    }
    // Two passes at most: the second finds the path free after the rename. The connection is still
    // registered then, merely closed, so it is opened again without being added twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!QSqlDatabase::contains(connection_)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
            db.setDatabaseName(path_);
            db.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kRecordBusyTimeoutMs));
        }
        QSqlDatabase db = Database();
        if (!db.isOpen() && !db.open()) {
            opened.error = db.lastError().text();
            return opened;
        }
        // SQLite reads the file lazily: open() can succeed on a file that is no database, and the
        // trouble shows in these first queries. A newly created file answers 0 to the first three.
        QString error;
        const QVariant id = Value(db, QStringLiteral("PRAGMA application_id"), &error);
        const QVariant version = Value(db, QStringLiteral("PRAGMA user_version"), &error);
        const QVariant objects =
            Value(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), &error);
        // quick_check gives the word ok or a row for each problem, the first of which is read
        // here. It goes through the whole file, so the caller chooses; when skipped, the word is
        // filled in and passes the test below.
        const QVariant check = checkPages ? Value(db, QStringLiteral("PRAGMA quick_check"), &error)
                                          : QVariant(QStringLiteral("ok"));
        const bool readable = id.isValid() && version.isValid() && objects.isValid() &&
                              check.isValid() && check.toString() == QStringLiteral("ok");
        // A new file has no application id yet, so it is known by having no objects and version 0.
        // A database that already has tables is not taken for a new one.
        const bool empty = readable && objects.toInt() == 0 && version.toInt() == 0;
        const bool ours = readable && id.toInt() == kRecordApplicationId;
        // This comes before the migration and the renaming: a record of a higher version is
        // readable and ours, but its schema is unknown here, so it keeps its place and its
        // content.
        if (readable && ours && version.toInt() > kRecordSchemaVersion) {
            opened.error = QStringLiteral("the record was written by a newer Tarko");
            db.close();
            return opened;
        }
        if (readable && (ours || empty)) {
            if (!Migrate(&error)) {
                opened.error = error;
                db.close();
                return opened;
            }
            opened.ready = true;
            return opened;
        }
        if (attempt > 0) {
            break;
        }
        // Damaged, or another program's database: keep it for whoever wants it and begin anew.
        db.close();
        // The connection is closed by now: Windows does not rename a file held open this way, and
        // elsewhere the old connection would go on using the renamed file.
        const QString aside = SetAsideName(path_);
        if (!QFile::rename(path_, aside)) {
            opened.error = QStringLiteral("cannot move %1 aside").arg(path_);
            return opened;
        }
        // SQLite would take a journal left under the old name for an unfinished transaction of the
        // new file and try to roll it back into it.
        QFile::remove(path_ + QStringLiteral("-journal"));
        opened.setAside = aside;
    }
    opened.error = QStringLiteral("cannot begin a new record in %1").arg(path_);
    return opened;
}

// Brings the open file to kRecordSchemaVersion in one transaction, so another process sees the old
// schema or the finished one, never a half-made step. The version number lives in the file's
// header and is rolled back with the rest.
bool GameRecord::Migrate(QString* error) {
    QSqlDatabase db = Database();
    // A record already of this version is not written to: a reader opens it without a lock.
    if (Value(db, QStringLiteral("PRAGMA user_version"), error).toInt() == kRecordSchemaVersion &&
        Value(db, QStringLiteral("PRAGMA application_id"), error).toInt() == kRecordApplicationId) {
        return true;
    }
    // Only one Tarko migrates: the others wait for the write lock, then find the work done.
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        return false;
    }
    // Read again now that the write lock is held, because another process may have migrated since
    // the test above. From 0 the loop begins with kVersion1, from 2 with kVersion3; at the current
    // version it runs no step.
    const int from = Value(db, QStringLiteral("PRAGMA user_version"), error).toInt();
    bool ok = true;
    for (int version = from + 1; ok && version <= kRecordSchemaVersion; ++version) {
        const Step& step = kSteps[version - 1];
        for (const char* const* statement = step.begin; ok && statement != step.end; ++statement) {
            ok = Exec(db, QString::fromUtf8(*statement), error);
        }
    }
    ok = ok &&
         Exec(db, QStringLiteral("PRAGMA application_id = %1").arg(kRecordApplicationId), error) &&
         Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kRecordSchemaVersion), error);
    if (!ok) {
        Exec(db, QStringLiteral("ROLLBACK"), nullptr);
        return false;
    }
    return Exec(db, QStringLiteral("COMMIT"), error);
}

// Writes the batch as one transaction: all games are kept or none. The totals are not written
// here; the insert trigger on seats brings them up to date in the same transaction. An empty batch
// adds no rows.
bool GameRecord::Add(const std::vector<FinishedGame>& games, QString* error) {
    if (!IsOpen()) {
        if (error != nullptr) {
            *error = QStringLiteral("the record is not open");
        }
        return false;
    }
    QSqlDatabase db = Database();
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), error)) {
        return false;
    }
    // Prepared once and run for each row; binding after an exec starts again at the first
    // placeholder. Values are bound by position, so the order of the addBindValue calls must
    // follow the column lists.
    QSqlQuery game(db);
    QSqlQuery seat(db);
    bool ok = game.prepare(QStringLiteral(
                  "INSERT INTO games (started_ms, duration_ms, players, abandoned, winner, rolls,"
                  " captures, turns) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")) &&
              seat.prepare(QStringLiteral(
                  "INSERT INTO seats (game_id, seat, name, kind, skill, colour, home, place,"
                  " finished, won, opponents) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const FinishedGame& g : games) {
        if (!ok) {
            break;
        }
        game.addBindValue(QVariant::fromValue<qint64>(g.startedMs));
        game.addBindValue(QVariant::fromValue<qint64>(g.durationMs));
        game.addBindValue(g.players);
        game.addBindValue(g.abandoned ? 1 : 0);
        game.addBindValue(g.abandoned ? QVariant() : QVariant(g.winner));
        game.addBindValue(QVariant::fromValue<qint64>(g.rolls));
        game.addBindValue(QVariant::fromValue<qint64>(g.captures));
        game.addBindValue(QVariant::fromValue<qint64>(g.turns));
        ok = game.exec();
        // The game's row has to exist before its seats: they store this id, and the trigger looks
        // up started_ms through it to find the day.
        const QVariant id = game.lastInsertId();
        for (const SeatOutcome& s : g.seats) {
            if (!ok) {
                break;
            }
            // With a human and computers of skill 0 and 2, the human gets 1 | 4 = 5 and the
            // computer of skill 0 gets 4. Two computers of one skill set the same bit, so the game
            // counts once against that skill.
            int opponents = 0;
            for (const SeatOutcome& other : g.seats) {
                if (other.seat != s.seat && other.kind == SeatKind::Computer && other.skill >= 0 &&
                    other.skill < kRecordSkillCount) {
                    opponents |= 1 << other.skill;
                }
            }
            const bool computer = s.kind == SeatKind::Computer;
            seat.addBindValue(id);
            seat.addBindValue(s.seat);
            seat.addBindValue(QString::fromStdString(s.name));
            seat.addBindValue(static_cast<int>(s.kind));
            seat.addBindValue(computer ? QVariant(s.skill) : QVariant());
            seat.addBindValue(s.colour);
            seat.addBindValue(s.home);
            seat.addBindValue(s.place);
            // Zero for an abandoned game keeps the trigger from firing, so such a game enters no
            // total while its seats are still on record.
            seat.addBindValue(g.abandoned ? 0 : 1);
            seat.addBindValue(!g.abandoned && g.winner == s.seat ? 1 : 0);
            seat.addBindValue(opponents);
            ok = seat.exec();
        }
    }
    if (!ok) {
        if (error != nullptr) {
            *error = game.lastError().isValid() ? game.lastError().text() : seat.lastError().text();
        }
        Exec(db, QStringLiteral("ROLLBACK"), nullptr);
        return false;
    }
    return Exec(db, QStringLiteral("COMMIT"), error);
}

// Empties the record but keeps the file, its schema and its version. The trigger runs on insert
// and not on delete, so the three totals tables are cleared here by hand, in one transaction with
// the games they were counted from.
bool GameRecord::Reset() {
    if (!IsOpen()) {
        return false;
    }
    QSqlDatabase db = Database();
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), nullptr)) {
        return false;
    }
    if (Exec(db, QStringLiteral("DELETE FROM seats"), nullptr) &&
        Exec(db, QStringLiteral("DELETE FROM games"), nullptr) &&
        Exec(db, QStringLiteral("DELETE FROM player_totals"), nullptr) &&
        Exec(db, QStringLiteral("DELETE FROM skill_totals"), nullptr) &&
        Exec(db, QStringLiteral("DELETE FROM player_days"), nullptr) &&
        Exec(db, QStringLiteral("COMMIT"), nullptr)) {
        return true;
    }
    Exec(db, QStringLiteral("ROLLBACK"), nullptr);
    return false;
}

// Reads the players' and skills' figures from the totals tables and the rest from the games. A
// query that fails gives no result at all in place of a partial one; an empty record gives zero
// counts and no players.
std::optional<RecordStatistics> GameRecord::Statistics() const {
    if (!IsOpen()) {
        return std::nullopt;
    }
    const QSqlDatabase db = Database();
    RecordStatistics stats;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT (SELECT count(*) FROM games WHERE abandoned = 0),"
                                   " (SELECT count(*) FROM games WHERE abandoned = 1)")) ||
        !query.next()) {
        return std::nullopt;
    }
    stats.finished = query.value(0).toLongLong();
    stats.abandoned = query.value(1).toLongLong();

    if (!query.exec(QStringLiteral(
            "SELECT name, games, wins, games_easy, wins_easy, games_classic, wins_classic,"
            " games_strong, wins_strong, games_expert, wins_expert FROM player_totals WHERE games "
            "> 0"))) {
        return std::nullopt;
    }
    while (query.next()) {
        RecordStatistics::Player player;
        player.name = query.value(0).toString();
        player.games = query.value(1).toLongLong();
        player.wins = query.value(2).toLongLong();
        // Games and wins alternate from column 3 on: skill 0 takes columns 3 and 4, skill 3 takes
        // 9 and 10. A further skill needs its pair at the end of the SELECT.
        for (int k = 0; k < kRecordSkillCount; ++k) {
            player.gamesAgainst[k] = query.value(3 + 2 * k).toLongLong();
            player.winsAgainst[k] = query.value(4 + 2 * k).toLongLong();
        }
        stats.players.push_back(std::move(player));
    }
    std::sort(stats.players.begin(), stats.players.end(), [](const auto& a, const auto& b) {
        return a.games != b.games ? a.games > b.games : a.name < b.name;
    });

    if (!query.exec(QStringLiteral(
            "SELECT skill, seats, wins FROM skill_totals WHERE skill BETWEEN 0 AND 3"))) {
        return std::nullopt;
    }
    while (query.next()) {
        // The skill serves as an index, which the WHERE clause keeps between 0 and 3. A skill with
        // no finished seat has no row and keeps its initial figures.
        auto& skill = stats.skills[static_cast<std::size_t>(query.value(0).toInt())];
        skill.seats = query.value(1).toLongLong();
        skill.wins = query.value(2).toLongLong();
    }

    // The same query runs twice, with the direction put into the text because SQL cannot bind a
    // keyword; both words are constants. Equal lengths go to the lower id either way. The LEFT
    // JOIN keeps a game whose winner has no seat row, with an empty name.
    for (const auto& [order, target] :
         {std::pair{"DESC", &stats.longest}, std::pair{"ASC", &stats.shortest}}) {
        if (!query.exec(QStringLiteral("SELECT g.id, g.started_ms, g.duration_ms, s.name"
                                       " FROM games g LEFT JOIN seats s"
                                       " ON s.game_id = g.id AND s.seat = g.winner"
                                       " WHERE g.abandoned = 0"
                                       " ORDER BY g.duration_ms %1, g.id LIMIT 1")
                            .arg(QLatin1String(order)))) {
            return std::nullopt;
        }
        if (query.next()) {
            *target =
                RecordStatistics::Game{query.value(0).toLongLong(), query.value(1).toLongLong(),
                                       query.value(2).toLongLong(), query.value(3).toString()};
        }
    }
    return stats;
}

// Gives one player's finished games by day, and the lengths of all players' finished games in bars
// of bucketMs, which is a divisor and so must be positive. An unknown name gives no days, but the
// bars are still filled.
std::optional<RecordCharts> GameRecord::Charts(const QString& player, std::int64_t bucketMs) const {
    if (!IsOpen() || bucketMs <= 0) {
        return std::nullopt;
    }
    RecordCharts charts;
    charts.bucketMs = bucketMs;
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT day, games, wins FROM player_days WHERE name = ? ORDER BY day"));
    query.addBindValue(player);
    if (!query.exec()) {
        return std::nullopt;
    }
    while (query.next()) {
        // strftime gives the local day's start written as if it were UTC: undo the shift.
        const QDateTime local = QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
        // The offset from UTC can change with daylight saving, so the date alone is carried over
        // and the time zone supplies that day's own offset. Two hours ahead of UTC, a stored 86400
        // reads as midnight of the second day and becomes 79200 seconds, 22:00 UTC of the first.
        const QDateTime day(local.date(), QTime(0, 0), Qt::LocalTime);
        charts.days.push_back(
            {day.toMSecsSinceEpoch(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    }
    query.prepare(
        // Each bar takes the lengths up to and including its end, so that the axis ends at the
        // longest game when that is a whole number of bars.
        QStringLiteral("SELECT (max(duration_ms, 1) - 1) / ? AS bucket, count(*) FROM games"
                       " WHERE abandoned = 0 GROUP BY bucket ORDER BY bucket"));
    // With bars of 60000 ms, a game of 60000 gives 59999 / 60000 = 0, the first bar, and one of
    // 60001 gives 1. The max() keeps a length of 0 in the first bar as well.
    query.addBindValue(QVariant::fromValue<qint64>(bucketMs));
    if (!query.exec()) {
        return std::nullopt;
    }
    while (query.next()) {
        // A length past the last bucket (a game left open for days) counts in the last one.
        const auto bucket = static_cast<std::size_t>(
            std::clamp<qint64>(query.value(0).toLongLong(), 0, kMaxLengthBuckets - 1));
        // A bar no game falls in has no row; resize fills such gaps with zeros, so that the
        // position in the list stays the bar's number.
        if (bucket >= charts.lengths.size()) {
            charts.lengths.resize(bucket + 1);
        }
        // Added and not assigned, since several rows can end in the last bar: at 60000 ms a bar,
        // games of 250 and 300 minutes give 249 and 299, and both are clamped to 239.
        charts.lengths[bucket] += query.value(1).toLongLong();
    }
    return charts;
}

}  // namespace tarko
