// The record of every game played: one SQLite file in the data folder, beside the saved game,
// written through Qt SQL. Each finished or abandoned game is a row of `games` with a row of
// `seats` for each seat that played. The file carries its schema's version and is brought forward
// when it is older; a file that is damaged or not Tarko's is moved aside and a new one begun.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/game_summary.h"

namespace tarko {

/// The schema version this program writes; files of older versions are migrated to it.
inline constexpr int kRecordSchemaVersion = 3;
/// The computer skills the record counts: Easy, Classic, Strong and Expert.
inline constexpr int kRecordSkillCount = 4;
/// Marks the file as Tarko's record (PRAGMA application_id): "TRKO".
inline constexpr std::int32_t kRecordApplicationId = 0x54524B4F;
/// How long a write waits for another Tarko holding the file, in milliseconds.
inline constexpr int kRecordBusyTimeoutMs = 5000;

/// The figures the Statistics window shows.
struct RecordStatistics {
    struct Player {
        QString name;
        // Finished games in which a seat of this name played, a person's or a computer's.
        std::int64_t games = 0;
        std::int64_t wins = 0;
        // Finished games against at least one computer of each skill, and those won.
        std::array<std::int64_t, kRecordSkillCount> gamesAgainst{};
        std::array<std::int64_t, kRecordSkillCount> winsAgainst{};
    };
    struct Skill {
        std::int64_t seats = 0;  // computer seats of this skill in finished games
        std::int64_t wins = 0;
    };
    struct Game {
        std::int64_t id = 0;
        std::int64_t startedMs = 0;
        std::int64_t durationMs = 0;
        QString winner;  // the winner's name
    };
    std::int64_t finished = 0;
    std::int64_t abandoned = 0;
    std::vector<Player> players;  // by games played, most first, then by name
    std::array<Skill, kRecordSkillCount> skills{};
    std::optional<Game> longest;
    std::optional<Game> shortest;
};

/// A chosen player's share of wins day by day, and the count of finished games by length.
struct RecordCharts {
    struct Day {
        std::int64_t dayMs = 0;  // the day's first millisecond, local time
        std::int64_t games = 0;
        std::int64_t wins = 0;
    };
    std::vector<Day> days;  // oldest first
    /// Finished games by length: bucket k holds games of k to k + 1 bucket widths.
    std::vector<std::int64_t> lengths;
    std::int64_t bucketMs = 60000;
};

class GameRecord {
public:
    /// The file's usual place: records.sqlite in the data folder (~/.local/share/Vellicor/tarko).
    static QString DefaultPath();

    /// The record in the file `path`; nothing is opened until Open.
    explicit GameRecord(QString path);
    ~GameRecord();
    GameRecord(const GameRecord&) = delete;
    GameRecord& operator=(const GameRecord&) = delete;

    struct Opened {
        bool ready = false;  // the record can be read and written
        QString setAside;    // a damaged or foreign file moved aside to this path, or empty
        QString error;       // why the record is not ready, in Qt's or SQLite's words
    };
    /// Opens the file, creating it (and its folder) when missing, or migrating an older schema.
    /// A file that is damaged or not Tarko's is moved aside under a dated name and a new one
    /// begun; a file of a newer Tarko is left alone and not written. `checkPages` also reads every
    /// page for damage (a fifth of a second on 100,000 games): the writer does, once per run; a
    /// reader finds damage as its queries fail.
    Opened Open(bool checkPages = true);
    bool IsOpen() const;

    /// Adds `games` in one transaction; false, with `error` set, when nothing was added.
    bool Add(const std::vector<FinishedGame>& games, QString* error = nullptr);
    /// Removes every game; false when nothing was removed.
    bool Reset();

    /// The figures of every game recorded; nothing when the file cannot be read.
    std::optional<RecordStatistics> Statistics() const;
    /// The charts for the person named `player`, with game lengths in buckets of `bucketMs`.
    std::optional<RecordCharts> Charts(const QString& player, std::int64_t bucketMs) const;

    const QString& path() const { return path_; }

private:
    QSqlDatabase Database() const;
    bool Migrate(QString* error);

    QString path_;
    QString connection_;
};

}  // namespace tarko
