// A game on the fake host with the options a test asks for, and helpers to arrange the board.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "fake_host.h"
#include "game/game.h"
#include "game/settings.h"
#include "game_access.h"
#include "rules/board.h"

namespace tarko::testing {

struct Options {
    int players = 4;
    std::array<int, kSeatCount> humans{1, 0, 0, 0};
    int sound = 0;
    int scale = 1;
    int pace = 0;
};

class GameTest : public ::testing::Test {
protected:
    /// Makes the game as the window does at start: construction, then creation.
    Game& Make(const Options& options = {}) {
        store.WriteProfileInt(kSettingsSection, "nump", options.players);
        store.WriteProfileInt(kSettingsSection, "sound", options.sound);
        store.WriteProfileInt(kSettingsSection, "bsize", options.scale);
        store.WriteProfileInt(kSettingsSection, "pace", options.pace);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            store.WriteProfileInt(kSettingsSection, kStartKeys[4 + seat].key, options.humans[seat]);
        }
        game = std::make_unique<Game>(host.Roles(), store);
        host.Attach(*game);
        game->OnCreate();
        return *game;
    }

    /// A new game on a fresh host and store, for tests that go through a table of rows.
    Game& Remake(const Options& options = {}) {
        host = FakeHost{};
        store = MemoryStore{};
        return Make(options);
    }

    GameState& state() { return GameTestAccess::State(*game); }
    const Rect& Hole(int n) { return state().board.layout.holes[n]; }
    int HoleOf(int m) { return HoleNumberOf(state().board.layout, state().board.marbles[m].hole); }
    void Place(int m, int hole) { state().board.marbles[m].hole = Hole(hole); }
    Point Inside(int hole) { return {Hole(hole).left + 3, Hole(hole).top + 3}; }

    /// Begins a game whose first seat is a person, and makes that person roll `die`.
    void PersonRolls(int die) {
        host.QueueDice({die});
        game->OnRollDie();
        host.RunFor(kPersonRollMs);
    }

    MemoryStore store;
    FakeHost host;
    std::unique_ptr<Game> game;
};

}  // namespace tarko::testing
