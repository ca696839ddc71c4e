// tarko-sim's --record: every game played is added to a record file, as the desktop program
// records its games. Built only with the desktop layers (it writes through Qt SQL); the interface
// stays free of Qt.
#pragma once

#include <memory>
#include <string>

#include "game/simulation.h"

namespace sim {

/// Passes every event on to `inner` and gathers each game's figures for the record.
class RecordingEvents final : public tarko::SimulationEvents {
public:
    explicit RecordingEvents(tarko::SimulationEvents& inner);
    ~RecordingEvents() override;

    /// Opens (or begins) the record in `path`; false with `error` set when it cannot be written.
    bool Open(const std::string& path, std::string& error);
    /// Writes the games still held; false with `error` set when some could not be written.
    bool Close(std::string& error);

    void Watch(const tarko::GameState& state) override;
    void WatchClock(std::function<std::uint32_t()> tickCount) override;
    void Unfinished(std::int64_t game) override;
    void GameBegun(int firstSeat) override;
    void Rolled(int seat, int dieValue) override;
    void Moved(int seat, int marble, int fromHole, int toHole) override;
    void Captured(int marble, int toHole) override;
    void Passed(int seat) override;
    void Won(int seat) override;

private:
    struct Impl;
    tarko::SimulationEvents& inner_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sim
