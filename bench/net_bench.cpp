// A roll at a table of four machines on 127.0.0.1 (each commits, reveals and applies it, over
// the TCP carrier, all four in this process) beside a roll of the local die; and the bytes a
// table sends per game.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "game/simulation.h"
#include "net/net_simulation.h"
#include "net/tcp_carrier.h"

namespace {

using tarko::net::NetSimulation;

// Measures what a roll costs when four machines agree on it over TCP, beside a roll simulated
// locally. TableOfFour connects a host and three guests once and keeps the connections; each Play
// builds a new simulation per machine and drives all four in turn on one thread, with Qt's event
// loop carrying the messages between them. The networked benchmark derives time per roll and
// traffic per game from the totals, and the local one plays batches of the same number of games.
constexpr std::int64_t kGamesPerRun = 5;

struct TableOfFour {
    TableOfFour() {
        tarko::net::Seats seats;
        for (int seat = 0; seat < tarko::kSeatCount; ++seat) {
            seats.seats[seat] = {seat == 0 ? tarko::net::kHost : tarko::net::kNoMachine, seat > 0,
                                 "Seat", 1};
        }
        host = std::make_unique<tarko::net::TcpHost>(seats, "BENCH2");
        // Port 0 lets the system pick a free port, so the guests have to ask host->port() after
        // this call.
        host->Open(QHostAddress::LocalHost, 0);
        for (int i = 0; i < 3; ++i) {
            tarko::net::Hello hello;
            hello.code = "BENCH2";
            hello.machineName = "bench";
            hello.seatNames = {"Guest"};
            guests.push_back(std::make_unique<tarko::net::TcpGuest>(hello));
            guests.back()->Connect("127.0.0.1", host->port());
        }
        const auto allWelcomed = [this] {
            return std::all_of(guests.begin(), guests.end(), [](const auto& guest) {
                return guest->machine() != tarko::net::kNoMachine;
            });
        };
        // Both conditions are needed: the host can be full before the last guest has handled its
        // welcome, and Play reads each guest's machine() to build its simulation.
        while (!host->Full() || !allWelcomed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    /// Plays `games` games on all four machines; the rolls made.
    std::int64_t Play(std::int64_t games) {
        tarko::SimulationOptions options;
        options.games = games;
        const tarko::net::Table table(host->seats());
        sims.clear();
        sims.push_back(std::make_unique<NetSimulation>(options, 0, table, *host));
        for (auto& guest : guests) {
            sims.push_back(
                std::make_unique<NetSimulation>(options, guest->machine(), table, *guest));
        }
        // The handlers find their simulation by position: the host's was pushed first, so guest i
        // has sims[i + 1]. They are replaced at each Play, before the loop below lets new messages
        // in, and they capture `this`, so the table must stay where it is.
        host->onMessage = [this](tarko::net::MachineId from, const tarko::net::Message& m) {
            sims[0]->session().Receive(from, m);
        };
        for (std::size_t i = 0; i < guests.size(); ++i) {
            guests[i]->onMessage = [this, i](const tarko::net::Message& m) {
                sims[i + 1]->session().Receive(tarko::net::kHost, m);
            };
        }
        bool finished = false;
        // Each round runs every simulation until it can go no further. `finished` survives only if
        // all four report Finished. If one is waiting, the thread sleeps until an event arrives,
        // whose handler passes the message to a session for the next round.
        while (!finished) {
            finished = true;
            bool waiting = false;
            for (auto& sim : sims) {
                NetSimulation::Step step = NetSimulation::Step::Advanced;
                while ((step = sim->Advance()) == NetSimulation::Step::Advanced) {
                }
                finished = finished && step == NetSimulation::Step::Finished;
                waiting = waiting || step == NetSimulation::Step::Waiting;
            }
            if (waiting) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        }
        // All four machines play the same games, so one machine's count is the number of rolls; a
        // sum would count each roll four times.
        return sims[0]->summary().rolls;
    }

    std::size_t Bytes() const {
        std::size_t bytes = host->bytesSent();
        for (const auto& guest : guests) {
            bytes += guest->bytesSent();
        }
        return bytes;
    }

    // Members are destroyed in reverse order: the simulations go first, while the carriers they
    // were given still exist.
    std::unique_ptr<tarko::net::TcpHost> host;
    std::vector<std::unique_ptr<tarko::net::TcpGuest>> guests;
    std::vector<std::unique_ptr<NetSimulation>> sims;
};

void BM_NetworkedRoll(benchmark::State& state) {
    TableOfFour table;
    std::int64_t rolls = 0;
    std::int64_t games = 0;
    // The counters run from the connection on, so this start value keeps the joining traffic out
    // of the figure per game.
    const std::size_t bytesBefore = table.Bytes();
    for (auto _ : state) {
        rolls += table.Play(kGamesPerRun);
        games += kGamesPerRun;
    }
    state.SetItemsProcessed(rolls);  // items: rolls
    // An inverted rate is seconds divided by rolls: 500 rolls in 0.1 s give 0.0002, printed as
    // 200u. Without UseRealTime the seconds are the thread's CPU time, so sleeping in the event
    // loop does not count.
    state.counters["us/roll"] = benchmark::Counter(
        static_cast<double>(rolls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["kB/game"] =
        static_cast<double>(table.Bytes() - bytesBefore) / 1000.0 / static_cast<double>(games);
}
// Three fixed iterations of five games make 15 games over one set of connections.
BENCHMARK(BM_NetworkedRoll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LocalRoll(benchmark::State& state) {
    tarko::SimulationEvents quiet;
    std::int64_t rolls = 0;
    std::uint32_t seed = 1;
    for (auto _ : state) {
        const tarko::SimulationSummary summary =
            tarko::RunSimulation({.games = kGamesPerRun, .players = 4, .seed = seed}, quiet);
        rolls += summary.rolls;
        // Moves the seed on so that the next batch differs: after 400 rolls, seed 1 becomes 401.
        // Starting from 1 keeps the series repeatable.
        seed += static_cast<std::uint32_t>(summary.rolls);
    }
    state.SetItemsProcessed(rolls);
    state.counters["us/roll"] = benchmark::Counter(
        static_cast<double>(rolls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LocalRoll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before a table is built, since Qt's sockets and event loop need it, and it
    // outlives the tables, which end with their benchmark.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
