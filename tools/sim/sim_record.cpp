// Recording tarko-sim's games: a thousand games to a transaction, each with the date of the run's
// start moved on by the table's clock.
#include "tools/sim/sim_record.h"

#include <QDateTime>
#include <QString>
#include <cstdio>
#include <vector>

#include "app/game_record.h"
#include "game/game_summary.h"

namespace sim {

namespace {
// Turns the simulation's events into finished games and writes them to the record in batches. The
// run first hands over its game and clock through Watch and WatchClock; the events then feed a
// GameSummary, which gives finished games to Keep, and Write adds a full batch to the record. Each
// event also goes on to the inner receiver. Open must succeed before the run and Close must follow
// it, since the destructor does not write the games still held.
constexpr std::size_t kGamesPerTransaction = 1000;
}

struct RecordingEvents::Impl {
    // The callbacks capture `this`, so an Impl must stay at its address, as it does behind the
    // unique_ptr. `summary` is declared after the placeholder and the clock fields, so those are
    // already constructed when it is.
    Impl()
        : start(QDateTime::currentMSecsSinceEpoch()),
          summary(
              placeholder, [this] { return Now(); },
              [this](const tarko::FinishedGame& game) { Keep(game); }) {}

    // The run's start moved on by the table's clock, which starts again at 0 between games.
    std::int64_t Now() {
        const std::uint32_t t = tick ? tick() : 0;
        // A lower reading means the clock has restarted: it adds nothing and becomes the new base.
        // Readings 500, 700, 0, 300 add 200, nothing, then 300.
        if (t >= last) {
            elapsed += t - last;
        }
        last = t;
        return start + elapsed;
    }

    void Keep(const tarko::FinishedGame& game) {
        held.push_back(game);
        if (held.size() >= kGamesPerTransaction) {
            Write();
        }
    }
    void Write() {
        QString message;
        // Later batches are still tried after a failure, but only the first error is kept.
        if (record && !held.empty() && !record->Add(held, &message) && error.empty()) {
            error = message.toStdString();
        }
        // Cleared even when writing failed, so memory stays bounded; a failed batch is not tried
        // again.
        held.clear();
    }

    tarko::GameState placeholder;  // followed until the run hands over its game
    std::int64_t start;
    std::function<std::uint32_t()> tick;
    std::uint32_t last = 0;
    std::int64_t elapsed = 0;
    tarko::GameSummary summary;
    std::unique_ptr<tarko::GameRecord> record;
    std::vector<tarko::FinishedGame> held;
    std::string error;
};

RecordingEvents::RecordingEvents(tarko::SimulationEvents& inner)
    : inner_(inner), impl_(std::make_unique<Impl>()) {}

RecordingEvents::~RecordingEvents() = default;

bool RecordingEvents::Open(const std::string& path, std::string& error) {
    impl_->record = std::make_unique<tarko::GameRecord>(QString::fromStdString(path));
    const tarko::GameRecord::Opened opened = impl_->record->Open();
    if (!opened.setAside.isEmpty()) {
        std::fprintf(stderr, "tarko-sim: %s was not a readable record; moved to %s\n", path.c_str(),
                     opened.setAside.toLocal8Bit().constData());
    }
    if (!opened.ready) {
        error = opened.error.toStdString();
        // Without a record, Write drops what it holds instead of using one that did not open.
        impl_->record.reset();
        return false;
    }
    return true;
}

bool RecordingEvents::Close(std::string& error) {
    // Comes before the record is released. The error returned may also stem from a batch written
    // during the run.
    impl_->Write();
    error = impl_->error;
    impl_->record.reset();
    return error.empty();
}

void RecordingEvents::Watch(const tarko::GameState& state) {
    impl_->summary.Watch(state);
    inner_.Watch(state);
}
void RecordingEvents::WatchClock(std::function<std::uint32_t()> tickCount) {
    // Copied here because the function is moved on to `inner_` below. Reading it at once keeps
    // ticks from before the run out of the elapsed time.
    impl_->tick = tickCount;
    impl_->last = impl_->tick();
    inner_.WatchClock(std::move(tickCount));
}
void RecordingEvents::Unfinished(std::int64_t game) {
    impl_->summary.Abandoned();
    inner_.Unfinished(game);
}
void RecordingEvents::GameBegun(int firstSeat) {
    impl_->summary.GameBegun(firstSeat);
    inner_.GameBegun(firstSeat);
}
void RecordingEvents::Rolled(int seat, int dieValue) {
    impl_->summary.Rolled(seat, dieValue);
    inner_.Rolled(seat, dieValue);
}
void RecordingEvents::Moved(int seat, int marble, int fromHole, int toHole) {
    // Goes to the inner receiver only; the summary is not told of moves or passes.
    inner_.Moved(seat, marble, fromHole, toHole);
}
void RecordingEvents::Captured(int marble, int toHole) {
    impl_->summary.Captured(marble, toHole);
    inner_.Captured(marble, toHole);
}
void RecordingEvents::Passed(int seat) {
    inner_.Passed(seat);
}
void RecordingEvents::Won(int seat) {
    impl_->summary.Won(seat);
    inner_.Won(seat);
}

}  // namespace sim
