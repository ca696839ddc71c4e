// The record of games: adding one finished game (one transaction, as the program does after each
// game), and opening the Statistics window over an empty record and over one of 100,000 games that
// tarko-sim --record fills once and keeps beside the benchmark (delete it to fill it again).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/game_record.h"
#include "app/statistics_window.h"

namespace {

using namespace tarko;

constexpr int kLargeGames = 100000;

FinishedGame SampleGame(std::int64_t n) {
    FinishedGame game;
    game.startedMs = 1'781'000'000'000 + n * 600'000;
    game.durationMs = 400'000 + (n * 7919) % 900'000;
    game.players = 4;
    game.winner = static_cast<int>(n % 4);
    game.rolls = 400;
    game.captures = 38;
    game.turns = 330;
    for (int s = 0; s < 4; ++s) {
        game.seats.push_back(SeatOutcome{s, s == 0 ? "Player" : "Ozzo",
                                         s == 0 ? SeatKind::PersonHere : SeatKind::Computer, s % 3,
                                         s, s == game.winner ? 4 : 2, s == game.winner ? 1 : 2});
    }
    return game;
}

void BM_RecordOneGame(benchmark::State& bench) {
    QTemporaryDir dir;
    GameRecord record(dir.filePath(QStringLiteral("records.sqlite")));
    if (!record.Open().ready) {
        bench.SkipWithError("cannot open a record");
        return;
    }
    std::int64_t n = 0;
    for (auto _ : bench) {
        const bool added = record.Add({SampleGame(n++)});
        benchmark::DoNotOptimize(added);
    }
}
BENCHMARK(BM_RecordOneGame)->Unit(benchmark::kMillisecond);

// The record of `games` games: empty, or tarko-sim's 100,000 made once.
QString RecordOf(int games) {
    static QTemporaryDir scratch;
    if (games == 0) {
        const QString path = scratch.filePath(QStringLiteral("empty.sqlite"));
        GameRecord record(path);
        record.Open();
        return path;
    }
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/records-%1.sqlite").arg(games);
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "filling %s with tarko-sim (about a minute)...\n", qPrintable(path));
        QProcess sim;
        sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tarko-sim"),
                  {"--games", QString::number(games), "--players", "4", "--seed", "1", "--record",
                   path + QStringLiteral(".part")});
        sim.waitForFinished(-1);
        QFile::rename(path + QStringLiteral(".part"), path);
    }
    return path;
}

// Construction reads the figures and the charts; the first paint draws them.
void BM_OpenStatisticsWindow(benchmark::State& bench) {
    const QString path = RecordOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        StatisticsWindow window(path, nullptr);
        const QPixmap shown = window.grab();
        benchmark::DoNotOptimize(shown);
        if (!window.statistics()) {
            bench.SkipWithError("the record cannot be read");
        }
    }
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(0)->Arg(kLargeGames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
