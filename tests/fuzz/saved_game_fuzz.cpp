// Arbitrary bytes as the saved game file: reading it never crashes, and every file it accepts
// gives a consistent board at both sizes, one the game can go on from, and writes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/saved_game.h"
#include "rules/board.h"
#include "rules/moves.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<tarko::SavedGame> game = tarko::LoadGameJson(text);
    if (!game) {
        return 0;
    }
    Require(tarko::IsSavedGamePlayable(*game));
    for (const int scale : {1, 2}) {
        const tarko::Board board = tarko::SavedBoard(*game, scale);
        Require(tarko::IsBoardConsistent(board));
        Require(tarko::SeatPlays(game->currentSeat, game->playerCount));
        if (game->awaitingPick == 1) {
            Require(tarko::CanSeatMove(board, game->currentSeat, game->dieValue));
        }
    }
    Require(tarko::LoadGameJson(tarko::SaveGameJson(*game)) == game);
    return 0;
}
