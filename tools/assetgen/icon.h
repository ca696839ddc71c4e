// The program's icon: a red marble resting in a hole of a wooden tile.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>

namespace assetgen {

inline constexpr std::array<int, 9> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

/// The icon drawn at `size` x `size` pixels with a transparent background.
QImage Icon(int size);

/// The same picture as a scalable SVG document.
QByteArray IconSvg();

}  // namespace assetgen
