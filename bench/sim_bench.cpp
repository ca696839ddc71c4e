// Headless games between computer seats through the whole game flow: games per second on one
// core, the figure tarko-sim's speed is judged by.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/simulation.h"

namespace {

constexpr std::int64_t kGamesPerRun = 100;

void BM_SimulatedGames(benchmark::State& state) {
    tarko::SimulationEvents quiet;
    std::uint32_t seed = 1;
    std::int64_t rolls = 0;
    for (auto _ : state) {
        const tarko::SimulationSummary summary = tarko::RunSimulation(
            {.games = kGamesPerRun, .players = static_cast<int>(state.range(0)), .seed = seed},
            quiet);
        rolls += summary.rolls;
        benchmark::DoNotOptimize(summary);
        seed += static_cast<std::uint32_t>(summary.rolls);  // fresh rolls every run
    }
    state.SetItemsProcessed(state.iterations() * kGamesPerRun);  // items: games
    state.counters["games/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kGamesPerRun), benchmark::Counter::kIsRate);
    state.counters["rolls/game"] =
        static_cast<double>(rolls) / static_cast<double>(state.iterations() * kGamesPerRun);
}
BENCHMARK(BM_SimulatedGames)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
