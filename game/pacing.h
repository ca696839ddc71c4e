// Pacing: the game's three one-shot timers, the millisecond tick counter and the waits that pace
// an animation. The window paces with the real clock, the tests with virtual time, tarko-sim with
// a clock that jumps to every deadline.
#pragma once

#include <cstdint>

namespace tarko {

enum class TimerId : int { Welcome = 1, Roll = 2, Turn = 3 };

class Pacing {
public:
    virtual ~Pacing() = default;

    /// Starts one-shot timer `id`; a pending tick of the same id is replaced.
    virtual void StartTimer(TimerId id, int milliseconds) = 0;
    virtual void StopTimer(TimerId id) = 0;

    /// The 32-bit millisecond tick counter (it wraps around).
    virtual std::uint32_t TickCount() = 0;
    /// Returns once TickCount() has reached `deadline`, handling no input meanwhile.
    virtual void WaitUntil(std::uint32_t deadline) = 0;
};

}  // namespace tarko
