// The numbered pictures and sounds the program carries, and the icon sizes: one list, read by the
// painter, by the generator that draws them and (through cmake/manifest.cmake) by the build and
// the packaging. Keep each list on one line of the form NAME{a, b, c}: the build reads it so.
#pragma once

#include <array>

namespace tarko::manifest {

// Pictures/NNN.bmp: each board style's board and button strip (wooden, marble, blue), and the
// marble strip every style shares.
inline constexpr std::array<int, 3> kBoardPictures{157, 158, 159};
inline constexpr std::array<int, 3> kButtonStrips{129, 147, 153};
inline constexpr std::array<int, 1> kMarbleStrips{143};

// Sounds/NNN.wav: a marble's step, the die's rattle, the knock of a capture.
inline constexpr std::array<int, 3> kSounds{150, 151, 152};

// Icons/tarko-N.png, beside icons/tarko.svg.
inline constexpr std::array<int, 9> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace tarko::manifest
