// The saved game's JSON text and its checks.
#include "game/saved_game.h"

#include "game/json_text.h"
#include "game/settings.h"
#include "rules/moves.h"
#include "rules/queries.h"
#include "rules/skills.h"

namespace tarko {
namespace {

constexpr int kColourCount = 6;

std::string_view Flag(std::int32_t value) {
    return value != 0 ? "true" : "false";
}

/// Reads integer member `key` of `object` into `out` when it lies in lo..hi.
bool ReadInt(const JsonValue& object, std::string_view key, int lo, int hi, std::int32_t& out) {
    const JsonValue* value = object.Find(key);
    if (value == nullptr || value->kind != JsonValue::Kind::Integer || value->integer < lo ||
        value->integer > hi) {
        return false;
    }
    out = static_cast<std::int32_t>(value->integer);
    return true;
}

/// Reads boolean member `key` of `object` into `out` as 0 or 1.
bool ReadFlag(const JsonValue& object, std::string_view key, std::int32_t& out) {
    const JsonValue* value = object.Find(key);
    if (value == nullptr || value->kind != JsonValue::Kind::Bool) {
        return false;
    }
    out = value->boolean ? 1 : 0;
    return true;
}

bool ReadSeat(const JsonValue& object, int seat, SavedSeat& out) {
    const JsonValue* name = object.Find("name");
    const JsonValue* holes = object.Find("marbles");
    if (object.kind != JsonValue::Kind::Object || name == nullptr ||
        name->kind != JsonValue::Kind::String || name->text.empty() || holes == nullptr ||
        holes->kind != JsonValue::Kind::Array || holes->items.size() != kMarblesPerSeat) {
        return false;
    }
    out.name = CleanName(name->text, seat);
    for (int k = 0; k < kMarblesPerSeat; ++k) {
        const JsonValue& hole = holes->items[static_cast<std::size_t>(k)];
        if (hole.kind != JsonValue::Kind::Integer || hole.integer < 0 ||
            hole.integer >= kHoleCount) {
            return false;
        }
        out.holes[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(hole.integer);
    }
    return ReadInt(object, "colour", 0, kColourCount - 1, out.colour) &&
           ReadFlag(object, "human", out.isHuman) &&
           ReadInt(object, "skill", 0, kSkillCount - 1, out.skill);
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
    std::string text = "{\n";
    const auto line = [&text](std::string_view key, std::string_view value) {
        text += "  \"";
        text += key;
        text += "\": ";
        text += value;
        text += ",\n";
    };
    line("format", std::to_string(kSavedGameFormat));
    line("boardSize", std::to_string(game.scale));
    line("players", std::to_string(game.playerCount));
    line("currentSeat", std::to_string(game.currentSeat));
    line("firstSeat", std::to_string(game.firstSeat));
    line("extraRoll", Flag(game.extraRoll));
    line("die", std::to_string(game.dieValue));
    line("dieShown", Flag(game.dieShown));
    line("awaitingPick", Flag(game.awaitingPick));
    text += "  \"seats\": [\n";
    for (int s = 0; s < kSeatCount; ++s) {
        const SavedSeat& seat = game.seats[static_cast<std::size_t>(s)];
        text += "    {\"name\": " + JsonQuote(seat.name);
        text += ", \"colour\": " + std::to_string(seat.colour);
        text += ", \"human\": ";
        text += Flag(seat.isHuman);
        text += ", \"skill\": " + std::to_string(seat.skill);
        text += ", \"marbles\": [";
        for (int k = 0; k < kMarblesPerSeat; ++k) {
            text += (k == 0 ? "" : ", ") + std::to_string(seat.holes[static_cast<std::size_t>(k)]);
        }
        text += s + 1 < kSeatCount ? "]},\n" : "]}\n";
    }
    text += "  ]\n}\n";
    return text;
}

std::optional<SavedGame> LoadGameJson(std::string_view text) {
    const std::optional<JsonValue> root = ParseJson(text);
    if (!root || root->kind != JsonValue::Kind::Object) {
        return std::nullopt;
    }
    SavedGame game;
    std::int32_t format = 0;
    if (!ReadInt(*root, "format", kSavedGameFormat, kSavedGameFormat, format) ||
        !ReadInt(*root, "boardSize", 1, 2, game.scale) ||
        !ReadInt(*root, "players", 2, kSeatCount, game.playerCount) ||
        !ReadInt(*root, "currentSeat", 0, kSeatCount - 1, game.currentSeat) ||
        !ReadInt(*root, "firstSeat", 0, kSeatCount - 1, game.firstSeat) ||
        !ReadFlag(*root, "extraRoll", game.extraRoll) ||
        !ReadInt(*root, "die", 1, 6, game.dieValue) ||
        !ReadFlag(*root, "dieShown", game.dieShown) ||
        !ReadFlag(*root, "awaitingPick", game.awaitingPick)) {
        return std::nullopt;
    }
    const JsonValue* seats = root->Find("seats");
    if (seats == nullptr || seats->kind != JsonValue::Kind::Array ||
        seats->items.size() != kSeatCount) {
        return std::nullopt;
    }
    for (int s = 0; s < kSeatCount; ++s) {
        if (!ReadSeat(seats->items[static_cast<std::size_t>(s)], s,
                      game.seats[static_cast<std::size_t>(s)])) {
            return std::nullopt;
        }
    }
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
