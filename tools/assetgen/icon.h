// The program's icon: a red marble resting in a hole of a wooden tile.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>

namespace assetgen {

/// The icon drawn at `size` x `size` pixels with a transparent background.
QImage Icon(int size);

/// The same picture as a scalable SVG document.
QByteArray IconSvg();

}  // namespace assetgen
