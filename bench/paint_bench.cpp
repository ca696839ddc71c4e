// Painting costs at both board sizes and at device pixel ratios of 1, 1.5 and 2: a frame of a
// gliding marble, a whole window, and building the surfaces of a style. The arguments are the
// scale and the ratio in per cent.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "game/game.h"
#include "ui/board_painter.h"
#include "ui/pictures.h"

namespace {

using namespace tarko;

GameState Board(int scale) {
    GameState state;
    state.settings.scale = scale;
    state.statusText = "Player's turn.";
    SetUpBoard(state.board, scale, 4, {0, 1, 2, 3});
    return state;
}

double Ratio(const benchmark::State& bench) {
    return static_cast<double>(bench.range(1)) / 100.0;
}

Rect Scaled(const Rect& r, int scale) {
    return {r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}

// One glide frame of seat 1's marble across its own label: the costliest neighbourhood, with a
// plate, text and another marble under the union.
void BM_RedrawMarbleArea(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    Pictures pictures;
    pictures.LoadPictures(0, scale, Ratio(bench));
    GameState state = Board(scale);
    state.welcomeShown = 0;
    const Labels labels =
        MakeLabels(state.settings.scale, state.settings.playerName, state.statusText);
    QImage frame;
    PaintWindow(frame, Scene{state.board, labels, state.welcomeShown == 1}, pictures);
    const Rect a = Scaled({180, 340, 205, 365}, scale);
    const Rect b = Scaled({184, 343, 209, 368}, scale);
    bool forth = true;
    for (auto _ : bench) {
        state.board.marbles[4].hole = forth ? b : a;
        benchmark::DoNotOptimize(
            RedrawMarbleArea(frame, Scene{state.board, labels}, 4, forth ? a : b, pictures));
        forth = !forth;
    }
}

// The whole window; with the welcome display every hole from 16 on gets a marble as well.
void BM_PaintWindow(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    Pictures pictures;
    pictures.LoadPictures(0, scale, Ratio(bench));
    GameState state = Board(scale);
    state.welcomeShown = static_cast<std::int32_t>(bench.range(2));
    const Labels labels =
        MakeLabels(state.settings.scale, state.settings.playerName, state.statusText);
    QImage frame;
    for (auto _ : bench) {
        PaintWindow(frame, Scene{state.board, labels, state.welcomeShown == 1}, pictures);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void BM_LoadPictures(benchmark::State& bench) {
    const int scale = static_cast<int>(bench.range(0));
    Pictures pictures;
    int style = 0;
    for (auto _ : bench) {
        pictures.LoadPictures(style, scale, Ratio(bench));
        benchmark::DoNotOptimize(pictures.boardSurface().constBits());
        style = (style + 1) % kBoardStyleCount;
    }
}

void SizesAndRatios(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scale", "ratio%"});
    for (int scale : {1, 2}) {
        for (int ratio : {100, 150, 200}) {
            b->Args({scale, ratio});
        }
    }
}

void SizesRatiosAndWelcome(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scale", "ratio%", "welcome"});
    for (int scale : {1, 2}) {
        for (int ratio : {100, 150, 200}) {
            for (int welcome : {0, 1}) {
                b->Args({scale, ratio, welcome});
            }
        }
    }
}

BENCHMARK(BM_RedrawMarbleArea)->Apply(SizesAndRatios)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWindow)->Apply(SizesRatiosAndWelcome)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadPictures)->Apply(SizesAndRatios)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
