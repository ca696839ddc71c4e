// The game in progress kept in a file between runs: read at start, written atomically at every
// turn boundary and when the program ends, removed once the game is won.
#pragma once

#include <QString>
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
    /// Reads the saved game. A file that cannot be read is moved aside as game.json.bad (replacing
    /// an older one), so that it is reported once and never read again.
    Loaded Load() const;
    /// Replaces the file with `game`: a crash at any moment leaves the old file or the new one.
    /// False when it could not be written.
    bool Save(const SavedGame& game) const;
    /// Removes the file: there is no game to go on with.
    void Remove() const;

    const QString& path() const { return path_; }

    // GameEvents: the game is saved at every turn boundary and forgotten once won.
    void TurnBoundary(const SavedGame& game) override;
    void Won(int /*seat*/) override { Remove(); }

private:
    QString path_;
};

}  // namespace tarko
