// The window's clock: a steady millisecond count and a sleep. The window reads time only through
// it, so tests can place the count anywhere, just before the 32-bit counter wraps for instance.
#pragma once

#include <chrono>
#include <cstdint>

namespace tarko {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since an arbitrary start; never goes back.
    virtual std::uint64_t SteadyMs() = 0;
    /// Blocks the calling thread for about `milliseconds` (it may overrun).
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};

/// The real steady clock.
class SteadyClock final : public Clock {
public:
    std::uint64_t SteadyMs() override;
    void Sleep(std::uint32_t milliseconds) override;
};

/// The one steady clock the program uses.
Clock& SystemClock();

}  // namespace tarko
