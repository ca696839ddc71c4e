// The game's three clips, and where they are played.
#pragma once

namespace tarko {

enum class Sound : int { Step = 150, Roll = 151, Knock = 152 };

class SoundOut {
public:
    virtual ~SoundOut() = default;

    /// Plays a clip; a synchronous play returns when the clip has ended. Called only with sound on.
    virtual void PlaySound(Sound sound, bool synchronous) = 0;
};

}  // namespace tarko
