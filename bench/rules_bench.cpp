// The rules on a mid-game board: one destination, one can-move question, one computer choice.
#include <benchmark/benchmark.h>

#include "rules/computer.h"
#include "rules/moves.h"
#include "rules/queries.h"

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

void BM_FindDestination(benchmark::State& state) {
    const tarko::Board board = MidGameBoard();
    int die = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarko::FindDestination(board, 1, die));
        die = die % 6 + 1;
    }
}
BENCHMARK(BM_FindDestination);

void BM_CanSeatMove(benchmark::State& state) {
    const tarko::Board board = MidGameBoard();
    int die = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarko::CanSeatMove(board, 0, die));
        die = die % 6 + 1;
    }
}
BENCHMARK(BM_CanSeatMove);

void BM_ChooseComputerMarble(benchmark::State& state) {
    const tarko::Board board = MidGameBoard();
    int die = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarko::ChooseComputerMarble(board, 0, die));
        die = die % 6 + 1;
    }
}
BENCHMARK(BM_ChooseComputerMarble);

}  // namespace

BENCHMARK_MAIN();
