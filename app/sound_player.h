// The three sound clips of the game, played on a thread of their own so that the game's pauses,
// which sleep on the interface thread, never starve the audio output.
#pragma once

#include <QThread>
#include <array>
#include <chrono>
#include <memory>

#include "app/clock.h"
#include "game/sound_out.h"

namespace tarko {

class SoundWorker;

class SoundPlayer {
public:
    /// Loads the clips from the resources; with no audio output every play is silent. Synchronous
    /// plays wait on `clock`.
    explicit SoundPlayer(Clock& clock = SystemClock());
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Starts `sound`, replacing a clip that still plays. A synchronous play then waits the clip's
    /// own length (never the player's state, which need not end without a device).
    void Play(Sound sound, bool synchronous);

    /// The clip's length, read from its WAVE header.
    std::chrono::milliseconds Length(Sound sound) const;
    bool HasOutput() const { return worker_ != nullptr; }

private:
    Clock& clock_;
    std::array<std::chrono::milliseconds, 3> lengths_{};
    QThread thread_;
    SoundWorker* worker_ = nullptr;  // lives on thread_, deleted there when it finishes
};

/// The length of a PCM WAVE file from its header; zero when the bytes are not one.
std::chrono::milliseconds WaveLength(const QByteArray& wave);

}  // namespace tarko
