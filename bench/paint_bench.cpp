// Painting costs at the large board size: a frame of a gliding marble, a whole window, and
// building the surfaces of a style.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "game/game.h"
#include "ui/board_painter.h"
#include "ui/pictures.h"

namespace {

using namespace tarko;

constexpr int kScale = 2;

GameState LargeBoard() {
    GameState state;
    state.settings.scale = kScale;
    state.statusText = "Player's turn.";
    SetUpBoard(state.board, kScale, 4, {0, 1, 2, 3});
    return state;
}

// One glide frame of seat 1's marble across its own label: the costliest neighbourhood, with a
// plate, text and another marble under the union.
void BM_RedrawMarbleArea(benchmark::State& bench) {
    Pictures pictures;
    pictures.LoadPictures(0, kScale);
    GameState state = LargeBoard();
    state.welcomeShown = 0;
    const Labels labels =
        MakeLabels(state.settings.scale, state.settings.playerName, state.statusText);
    QImage frame;
    PaintWindow(frame, Scene{state.board, labels, state.welcomeShown == 1}, pictures);
    const Rect a{360, 680, 410, 730};
    const Rect b{368, 686, 418, 736};
    bool forth = true;
    for (auto _ : bench) {
        state.board.marbles[4].hole = forth ? b : a;
        benchmark::DoNotOptimize(
            RedrawMarbleArea(frame, Scene{state.board, labels}, 4, forth ? a : b, pictures));
        forth = !forth;
    }
}
BENCHMARK(BM_RedrawMarbleArea)->Unit(benchmark::kMicrosecond);

// The whole window; with the welcome display every hole from 16 on gets a marble as well.
void BM_PaintWindow(benchmark::State& bench) {
    Pictures pictures;
    pictures.LoadPictures(0, kScale);
    GameState state = LargeBoard();
    state.welcomeShown = static_cast<std::int32_t>(bench.range(0));
    const Labels labels =
        MakeLabels(state.settings.scale, state.settings.playerName, state.statusText);
    QImage frame;
    for (auto _ : bench) {
        PaintWindow(frame, Scene{state.board, labels, state.welcomeShown == 1}, pictures);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_PaintWindow)->ArgName("welcome")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadPictures(benchmark::State& bench) {
    Pictures pictures;
    int style = 0;
    for (auto _ : bench) {
        pictures.LoadPictures(style, kScale);
        benchmark::DoNotOptimize(pictures.boardSurface().constBits());
        style = (style + 1) % kBoardStyleCount;
    }
}
BENCHMARK(BM_LoadPictures)->Unit(benchmark::kMillisecond);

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
