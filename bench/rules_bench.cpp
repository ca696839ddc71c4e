// The rules on a mid-game board: one destination, one can-move question, one computer choice.
#include <benchmark/benchmark.h>

#include "rules/computer.h"
#include "rules/moves.h"

namespace {

tarko::Board MidGameBoard() {
    tarko::Board board;
    tarko::SetUpBoard(board, 1, 4, {0, 1, 2, 3});
    // Seat 0: one home, two on the track, one waiting; the others spread around the ring.
    const std::pair<int, int> placements[] = {{0, 75},  {1, 30},  {2, 19}, {4, 58},
                                              {5, 66},  {6, 22},  {8, 44}, {9, 33},
                                              {12, 40}, {13, 69}, {14, 87}};
    for (const auto& [m, hole] : placements)
        board.marbles[m].hole = board.layout.holes[hole];
    return board;
}

// Asks `kQuestion(board, kWho, die)` on the mid-game board with the die going round 1..6.
template <auto kQuestion, int kWho>
void AskOverEveryDie(benchmark::State& state) {
    const tarko::Board board = MidGameBoard();
    int die = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kQuestion(board, kWho, die));
        die = die % 6 + 1;
    }
}
BENCHMARK(AskOverEveryDie<tarko::FindDestination, 1>)->Name("BM_FindDestination");
BENCHMARK(AskOverEveryDie<tarko::CanSeatMove, 0>)->Name("BM_CanSeatMove");
BENCHMARK(AskOverEveryDie<tarko::ChooseComputerMarble, 0>)->Name("BM_ChooseComputerMarble");

}  // namespace

BENCHMARK_MAIN();
