// The game's waits at each pace: As designed keeps every wait as it has always been; Quick
// begins a computer's turn sooner and moves the marbles faster. The die rolls as long at both.
#pragma once

#include <cstdint>

namespace tarko {

/// The settings' pace (Settings::pace, stored under "pace").
enum class Pace : std::int32_t { AsDesigned = 0, Quick = 1 };

/// How long the game waits between the steps of a turn, in milliseconds.
struct Timings {
    int firstTurnMs;      // from New Game to a computer's first roll
    int nextTurnMs;       // from the end of a turn to a computer's next roll
    int computerPauseMs;  // from a computer's die face to its move
    int stepMs;           // one hop along the track
    int glideFrameMs;     // one frame of a glide
};

/// The waits at `pace` (a Settings::pace value); anything but Quick is As designed.
constexpr Timings TimingsOf(std::int32_t pace) {
    if (pace == static_cast<std::int32_t>(Pace::Quick)) {
        return {500, 500, 400, 150, 10};
    }
    return {1000, 2000, 400, 600, 20};
}

}  // namespace tarko
