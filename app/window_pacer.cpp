// The window's pace on Qt's timers and the window's clock.
#include "app/window_pacer.h"

#include <QTimerEvent>
#include <ctime>

namespace tarko {
namespace {

constexpr int kTimerCount = 3;

int TimerIndex(TimerId id) {
    return static_cast<int>(id) - 1;
}

std::uint32_t CalendarSecond() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace

WindowPacer::WindowPacer(std::function<void(int)> onTick)
    : onTick_(std::move(onTick)), die_(CalendarSecond) {}

void WindowPacer::StartTimer(TimerId id, int milliseconds) {
    if (onStarted) {
        onStarted(id);
    }
    const int index = TimerIndex(id);
    if (index >= 0 && index < kTimerCount) {
        timers_[static_cast<std::size_t>(index)].start(milliseconds, Qt::PreciseTimer, this);
        deadlines_[static_cast<std::size_t>(index)] =
            TickCount() + static_cast<std::uint32_t>(milliseconds);
    }
}

bool WindowPacer::IsPending(TimerId id) const {
    const int index = TimerIndex(id);
    return index >= 0 && index < kTimerCount && timers_[static_cast<std::size_t>(index)].isActive();
}

std::uint32_t WindowPacer::DeadlineOf(TimerId id) const {
    const int index = TimerIndex(id);
    return index >= 0 && index < kTimerCount ? deadlines_[static_cast<std::size_t>(index)] : 0;
}

void WindowPacer::StopTimer(TimerId id) {
    const int index = TimerIndex(id);
    if (index >= 0 && index < kTimerCount) {
        timers_[static_cast<std::size_t>(index)].stop();
    }
}

void WindowPacer::timerEvent(QTimerEvent* event) {
    for (int index = 0; index < kTimerCount; ++index) {
        QBasicTimer& timer = timers_[static_cast<std::size_t>(index)];
        if (timer.isActive() && timer.timerId() == event->timerId()) {
            timer.stop();  // one-shot
            onTick_(index + 1);
            return;
        }
    }
    QObject::timerEvent(event);
}

std::uint32_t WindowPacer::TickCount() {
    return static_cast<std::uint32_t>(clock_->SteadyMs());
}

void WindowPacer::WaitUntil(std::uint32_t deadline) {
    // The counter wraps every 49.7 days: the signed difference stays right across the wrap, where
    // a plain comparison would read a sleep that ends just past it as 49 days still to go.
    for (std::int32_t left = static_cast<std::int32_t>(deadline - TickCount()); left > 0;
         left = static_cast<std::int32_t>(deadline - TickCount())) {
        clock_->Sleep(static_cast<std::uint32_t>(left));
    }
}

}  // namespace tarko
