// The window's pace: the game's three one-shot timers on Qt's timers, the tick counter and the
// waits on the window's clock, and the local die seeded by the calendar second.
#pragma once

#include <QBasicTimer>
#include <QObject>
#include <array>
#include <functional>

#include "app/clock.h"
#include "game/die_source.h"
#include "game/pacing.h"

namespace tarko {

class WindowPacer final : public QObject, public Pacing {
public:
    /// `onTick` receives each timer's tick (1 welcome, 2 roll, 3 turn) once it has fired.
    explicit WindowPacer(std::function<void(int)> onTick);

    /// Replaces the clock the timings read (the system's steady clock until then).
    void SetClock(Clock& clock) { clock_ = &clock; }
    /// The local die: each roll seeded by the calendar second.
    DieSource& die() { return die_; }
    /// Told of every timer started, before it runs.
    std::function<void(TimerId)> onStarted;
    /// Whether timer `id` is pending, and the tick count at which it was due when last started.
    bool IsPending(TimerId id) const;
    std::uint32_t DeadlineOf(TimerId id) const;

    // Pacing
    void StartTimer(TimerId id, int milliseconds) override;
    void StopTimer(TimerId id) override;
    std::uint32_t TickCount() override;
    /// Sleeps instead of spinning; input that arrives meanwhile waits in the queue.
    void WaitUntil(std::uint32_t deadline) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void(int)> onTick_;
    std::array<QBasicTimer, 3> timers_{};
    std::array<std::uint32_t, 3> deadlines_{};
    Clock* clock_ = &SystemClock();
    SeededDie die_;
};

}  // namespace tarko
