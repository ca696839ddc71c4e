// The saved game's JSON text and its checks.
#include "game/saved_game.h"

#include <utility>

#include "game/json_document.h"
#include "game/settings.h"
#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"

namespace tarko {
namespace {

constexpr int kColourCount = 6;

// A saved game is well under a kilobyte; anything far larger is not one.
constexpr std::size_t kMaxTextBytes = 64 * 1024;

// The game nests four deep (the game, its seats, a seat, its marbles); the rest leaves room for
// members this version does not read.
constexpr int kMaxDepth = 8;

/// Stores `number` in `out` when it fits.
template <typename Integer>
bool Fits(Integer number, std::int32_t& out) {
    if (!std::in_range<std::int32_t>(number)) {
        return false;
    }
    out = static_cast<std::int32_t>(number);
    return true;
}

/// Reads `value` into `out` when it is a whole number of 32 bits.
bool ToInt(const JsonDocument& value, std::int32_t& out) {
    if (value.is_number_unsigned()) {
        return Fits(value.get<std::uint64_t>(), out);
    }
    return value.is_number_integer() && Fits(value.get<std::int64_t>(), out);
}

/// Reads integer member `key` of `object` into `out`.
bool ReadInt(const JsonDocument& object, const char* key, std::int32_t& out) {
    const auto value = object.find(key);
    return value != object.end() && ToInt(*value, out);
}

/// Reads boolean member `key` of `object` into `out` as 0 or 1.
bool ReadFlag(const JsonDocument& object, const char* key, std::int32_t& out) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_boolean()) {
        return false;
    }
    out = value->get<bool>() ? 1 : 0;
    return true;
}

/// Reads seat object `object` into `out`; only the shape and the types, not the ranges.
bool ReadSeat(const JsonDocument& object, int seat, SavedSeat& out) {
    const auto name = object.find("name");
    const auto holes = object.find("marbles");
    if (name == object.end() || !name->is_string() || holes == object.end() || !holes->is_array() ||
        holes->size() != kMarblesPerSeat) {
        return false;
    }
    // An empty name stays empty, for IsSavedGamePlayable to refuse, instead of turning into the
    // seat's default as the options would have it.
    const std::string& text = name->get_ref<const std::string&>();
    out.name = text.empty() ? text : CleanName(text, seat);
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        if (!ToInt((*holes)[static_cast<std::size_t>(k)], out.holes[static_cast<std::size_t>(k)])) {
            return false;
        }
    }
    return ReadInt(object, "colour", out.colour) && ReadFlag(object, "human", out.isHuman) &&
           ReadInt(object, "skill", out.skill);
}

bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

/// Whether hole `n` may hold a marble of `seat` at rest: its own start or home holes, the track
/// or the center hole.
bool IsHoleOfSeat(int n, int seat) {
    const SeatLandmarks& landmarks = LandmarksOf(seat);
    if (n < kStartHoleCount) {
        return n >= landmarks.firstStartHole && n < landmarks.firstStartHole + kMarblesPerSeat;
    }
    if (n >= kFirstHomeHole) {
        return n >= landmarks.firstHomeHole && n <= landmarks.lastHomeHole;
    }
    return true;
}

}  // namespace

std::string SaveGameJson(const SavedGame& game) {
    JsonDocument seats = JsonDocument::array();
    for (const SavedSeat& seat : game.seats) {
        seats.push_back(JsonDocument::object({{"name", seat.name},
                                              {"colour", seat.colour},
                                              {"human", seat.isHuman != 0},
                                              {"skill", seat.skill},
                                              {"marbles", seat.holes}}));
    }
    const JsonDocument document = JsonDocument::object({{"format", kSavedGameFormat},
                                                        {"boardSize", game.scale},
                                                        {"players", game.playerCount},
                                                        {"currentSeat", game.currentSeat},
                                                        {"firstSeat", game.firstSeat},
                                                        {"extraRoll", game.extraRoll != 0},
                                                        {"die", game.dieValue},
                                                        {"dieShown", game.dieShown != 0},
                                                        {"awaitingPick", game.awaitingPick != 0},
                                                        {"seats", std::move(seats)}});
    return WriteJsonDocument(document);
}

std::optional<SavedGame> LoadGameJson(std::string_view text) {
    const std::optional<JsonDocument> root = ReadJsonDocument(text, kMaxTextBytes, kMaxDepth);
    if (!root || !root->is_object()) {
        return std::nullopt;
    }
    SavedGame game;
    std::int32_t format = 0;
    if (!ReadInt(*root, "format", format) || format != kSavedGameFormat ||
        !ReadInt(*root, "boardSize", game.scale) || !ReadInt(*root, "players", game.playerCount) ||
        !ReadInt(*root, "currentSeat", game.currentSeat) ||
        !ReadInt(*root, "firstSeat", game.firstSeat) ||
        !ReadFlag(*root, "extraRoll", game.extraRoll) || !ReadInt(*root, "die", game.dieValue) ||
        !ReadFlag(*root, "dieShown", game.dieShown) ||
        !ReadFlag(*root, "awaitingPick", game.awaitingPick)) {
        return std::nullopt;
    }
    const auto seats = root->find("seats");
    if (seats == root->end() || !seats->is_array() || seats->size() != kSeatCount) {
        return std::nullopt;
    }
    for (int s = 0; s < kSeatCount; ++s) {
        if (!ReadSeat((*seats)[static_cast<std::size_t>(s)], s,
                      game.seats[static_cast<std::size_t>(s)])) {
            return std::nullopt;
        }
    }
    // The ranges and whether the game can go on are checked here, once.
    if (!IsSavedGamePlayable(game)) {
        return std::nullopt;
    }
    return game;
}

Board SavedBoard(const SavedGame& game, int scale) {
    Board board;
    board.layout = MakeLayout(scale);
    for (int m = 0; m < kMarbleCount; ++m) {
        const int s = m / kMarblesPerSeat;
        const SavedSeat& seat = game.seats[static_cast<std::size_t>(s)];
        Marble& marble = board.marbles[static_cast<std::size_t>(m)];
        marble.seat = s;
        marble.colour = seat.colour;
        marble.hole = board.layout.holes[static_cast<std::size_t>(
            seat.holes[static_cast<std::size_t>(m % kMarblesPerSeat)])];
        marble.inPlay = SeatPlays(s, game.playerCount) ? 1 : 0;
    }
    return board;
}

bool IsSavedGamePlayable(const SavedGame& game) {
    if (!InRange(game.scale, 1, 2) || !InRange(game.playerCount, 2, kSeatCount) ||
        !InRange(game.currentSeat, 0, kSeatCount - 1) ||
        !InRange(game.firstSeat, 0, kSeatCount - 1) || !InRange(game.dieValue, 1, 6) ||
        !InRange(game.extraRoll, 0, 1) || !InRange(game.dieShown, 0, 1) ||
        !InRange(game.awaitingPick, 0, 1) || !SeatPlays(game.currentSeat, game.playerCount) ||
        !SeatPlays(game.firstSeat, game.playerCount)) {
        return false;
    }
    std::array<bool, kHoleCount> taken{};
    for (int s = 0; s < kSeatCount; ++s) {
        const SavedSeat& seat = game.seats[static_cast<std::size_t>(s)];
        if (seat.name.empty() || !InRange(seat.colour, 0, kColourCount - 1) ||
            !InRange(seat.isHuman, 0, 1) || !InRange(seat.skill, 0, kSkillCount - 1)) {
            return false;
        }
        const bool plays = SeatPlays(s, game.playerCount);
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            const int n = seat.holes[static_cast<std::size_t>(k)];
            if (!InRange(n, 0, kHoleCount - 1) || taken[static_cast<std::size_t>(n)] ||
                !IsHoleOfSeat(n, s) || (!plays && n != LandmarksOf(s).firstStartHole + k)) {
                return false;
            }
            taken[static_cast<std::size_t>(n)] = true;
        }
    }
    const Board board = SavedBoard(game, game.scale);
    if (!IsBoardConsistent(board)) {
        return false;
    }
    for (int s = 0; s < kSeatCount; ++s) {
        if (SeatPlays(s, game.playerCount) && HasSeatWon(board, s)) {
            return false;  // a finished game is never kept
        }
    }
    if (game.awaitingPick == 1) {
        const SavedSeat& seat = game.seats[static_cast<std::size_t>(game.currentSeat)];
        return seat.isHuman == 1 && game.dieShown == 1 &&
               CanSeatMove(board, game.currentSeat, game.dieValue);
    }
    return game.extraRoll == 0 || game.dieValue == 6;
}

}  // namespace tarko
