// The game in progress kept in a file between runs: read at start, written atomically at every
// turn boundary and when the program ends, removed once the game is won.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "game/game_events.h"
#include "game/saved_game.h"

namespace tarko {

class Autosave final : public GameEvents {
public:
    /// The file's usual place: game.json in the data folder (~/.local/share/Vellicor/tarko).
    static QString DefaultPath();

    /// Keeps the game in the file `path`; with an empty path nothing is read or written.
    explicit Autosave(QString path) : path_(std::move(path)) {}

    struct Loaded {
        std::optional<SavedGame> game;  // the saved game, when there is one that reads cleanly
        bool unreadable = false;        // a file was there but could not be read
    };
    /// Reads the saved game. A file that cannot be read is moved aside under a dated name
    /// (game.json.bad-YYYYMMDD-HHMMSS, then -2, -3... within the same second), beside any set
    /// aside before, so that it is reported once and never read again.
    Loaded Load() const;
    /// Replaces the file with `game`: a crash at any moment leaves the old file or the new one.
    /// False when it could not be written; `reason`, when given, then says why in Qt's words.
    bool Save(const SavedGame& game, QString* reason = nullptr) const;
    /// Removes the file: there is no game to go on with.
    void Remove() const;

    /// `report` is called with the reason when a save at a turn boundary or by Keep fails for the
    /// first time, and again only after a later save has succeeded and another has failed.
    void SetFailureReport(std::function<void(const QString& reason)> report) {
        report_ = std::move(report);
    }
    /// Saves `game` as Save does and reports a failure as SetFailureReport says.
    bool Keep(const SavedGame& game);

    const QString& path() const { return path_; }

    // GameEvents: the game is saved at every turn boundary and forgotten once won.
    void TurnBoundary(const SavedGame& game) override { Keep(game); }
    void Won(int /*seat*/) override { Remove(); }

private:
    QString path_;
    std::function<void(const QString&)> report_;
    bool failureReported_ = false;  // the last save failed and that was reported
};

}  // namespace tarko
