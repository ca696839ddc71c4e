// Every file the generator makes, drawn once and kept in memory until it is written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <map>

#include "boards.h"
#include "catalogue.h"
#include "files.h"

namespace assetgen {

/// The translation catalogues by language code ("de").
using Catalogues = std::map<QString, Catalogue>;

/// The drawn pictures from which every file is made.
struct PictureSet {
    tarko::BoardLayout layout;
    std::array<QImage, 3> boards;  // by board style
    QImage marbles;                // the marble strip
    IndexedPicture buttons;        // the button strip's indices
    // The same pictures drawn at twice the density (twice the width and height), for the large
    // board and screens of more than one pixel per logical pixel.
    std::array<QImage, 3> boards2x;
    QImage marbles2x;
    IndexedPicture buttons2x;
};

/// Draws every picture.
PictureSet DrawPictures();

/// Every output file by its path under the output folder: pictures/ (the 2x set, in the same
/// formats, in pictures/2x/), sounds/, icons/, help/ (the window's words in each language from
/// `catalogues`).
std::map<QString, QByteArray> AllFiles(const PictureSet& set, const Catalogues& catalogues);

/// The bytes of `image` as a PNG file.
QByteArray Png(const QImage& image);

}  // namespace assetgen
