/*
 * Wraps the standard steady clock and the thread sleep behind the clock interface, and hands out
 * one shared instance, built on its first use.
 */
#include "app/clock.h"

#include <thread>

namespace tarko {

std::uint64_t SteadyClock::SteadyMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SteadyClock::Sleep(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Clock& SystemClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace tarko
