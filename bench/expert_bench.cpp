// Expert's decision time over positions from real games: an Expert seat against Classic seats,
// every roll on which it could move. Each iteration decides one position, in the order the games
// gave them, timed on the thread's CPU clock so that other work on the machine does not count; the
// counters give the median, the 99th percentile and the longest of one decision.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "game/simulation.h"
#include "rules/expert_player.h"
#include "rules/moves.h"

namespace {

struct Position {
    tarko::Board board;
    int seat;
    int die;
};

/// Records the board on each of seat 0's rolls that let it move.
class PositionRecorder final : public tarko::SimulationEvents {
public:
    void Watch(const tarko::GameState& state) override { state_ = &state; }
    void Rolled(int seat, int dieValue) override {
        if (seat == 0 && tarko::CanSeatMove(state_->board, seat, dieValue))
            positions.push_back({state_->board, seat, dieValue});
    }
    std::vector<Position> positions;

private:
    const tarko::GameState* state_ = nullptr;
};

const std::vector<Position>& PositionsOf(int players) {
    static std::vector<Position> cache[5];
    std::vector<Position>& positions = cache[players];
    if (positions.empty()) {
        PositionRecorder recorder;
        tarko::SimulationOptions options{.games = 20, .players = players, .seed = 2024};
        options.skills[0] = tarko::Skill::Expert;
        tarko::RunSimulation(options, recorder);
        positions = std::move(recorder.positions);
    }
    return positions;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_ExpertMove(benchmark::State& state) {
    const std::vector<Position>& positions = PositionsOf(static_cast<int>(state.range(0)));
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        const Position& p = positions[next];
        next = (next + 1) % positions.size();
        const double start = ThreadSeconds();
        benchmark::DoNotOptimize(tarko::ExpertMove(p.board, p.seat, p.die));
        const double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        micros.push_back(took * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * (micros.size() - 1))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
    state.counters["positions"] = static_cast<double>(positions.size());
}
BENCHMARK(BM_ExpertMove)->Arg(2)->Arg(3)->Arg(4)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
