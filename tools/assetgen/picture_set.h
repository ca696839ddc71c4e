// Every file the generator makes, drawn once and kept in memory until it is written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <map>

#include "boards.h"
#include "files.h"

namespace assetgen {

/// The drawn pictures from which every file is made.
struct PictureSet {
    tarko::BoardLayout layout;
    std::array<QImage, 3> boards;  // by board style
    QImage marbles;                // the marble strip
    IndexedPicture buttons;        // the button strip's indices
};

/// Draws every picture.
PictureSet DrawPictures();

/// Every output file by its path under the output folder: pictures/, sounds/, icons/, help/.
std::map<QString, QByteArray> AllFiles(const PictureSet& set);

/// The bytes of `image` as a PNG file.
QByteArray Png(const QImage& image);

}  // namespace assetgen
