// The game in progress as it is kept between runs: a value taken at a turn boundary, its JSON
// text, and the checks that a loaded one describes a board the game can go on from.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/board.h"

namespace tarko {

/// The version written into every saved game; a file of another version is not read.
inline constexpr int kSavedGameFormat = 1;

/// One seat as it was when the game was saved; `holes` are the hole numbers of its four marbles.
struct SavedSeat {
    std::string name;
    std::int32_t colour = 0;
    std::int32_t isHuman = 0;
    std::int32_t skill = 1;
    std::array<std::int32_t, kMarblesPerSeat> holes{};
    friend bool operator==(const SavedSeat&, const SavedSeat&) = default;
};

/// Whose turn it is and how far it has gone: the fields of the game state that a turn boundary
/// keeps, held once by the game and copied whole into its saved game.
struct TurnFields {
    std::int32_t currentSeat = 0;
    std::int32_t firstSeat = 0;  // the seat that began the game: the next game's first follows it
    std::int32_t extraRoll = 0;  // the current seat rolls again after a 6
    std::int32_t dieValue = 6;
    std::int32_t dieShown = 0;
    std::int32_t awaitingPick = 0;  // a person has rolled and picks a marble
    friend bool operator==(const TurnFields&, const TurnFields&) = default;
};

/// The game at a turn boundary: whose turn it is, the die and the marbles by hole number.
struct SavedGame : TurnFields {
    std::int32_t scale = 1;  // the board size it was saved at
    std::int32_t playerCount = 4;
    std::array<SavedSeat, kSeatCount> seats{};
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

/// The saved game as readable JSON text, ending with a newline.
std::string SaveGameJson(const SavedGame& game);

/// The saved game of `text`, or nothing when the text is not a saved game of this format or
/// describes a game that cannot go on (see IsSavedGamePlayable). Names are cleaned as the options
/// clean them.
std::optional<SavedGame> LoadGameJson(std::string_view text);

/// The board of a saved game at `scale` (1 or 2): every marble on its hole with its seat's colour,
/// the seats that play marked in play. The game must have passed IsSavedGamePlayable.
Board SavedBoard(const SavedGame& game, int scale);

/// Whether the game can go on: every value in its range; the marble table consistent, with every
/// marble on its own start holes, the track, the center hole or its own home row, no two marbles on
/// one hole, the marbles of a seat that does not play on their start holes and no seat home;
/// the current and the first seat playing; a pick awaited only by a person who has a move.
bool IsSavedGamePlayable(const SavedGame& game);

}  // namespace tarko
