// The three sound clips, synthesised from struck resonances: a marble dropping into a hole, a die
// rattling, two marbles knocking.
#pragma once

#include <vector>

namespace assetgen {

/// One clip: its resource number, sample rate and samples in [-1, 1].
struct Clip {
    int id = 0;
    int rate = 0;
    std::vector<double> samples;
};

/// Sound 150: a marble dropping into a hole and settling, 0.196 s at 11025 Hz.
Clip DropSound();

/// Sound 151: a die rattling and coming to rest, 0.452 s at 22255 Hz.
Clip RattleSound();

/// Sound 152: two glass marbles knocking, 0.343 s at 22050 Hz.
Clip KnockSound();

}  // namespace assetgen
