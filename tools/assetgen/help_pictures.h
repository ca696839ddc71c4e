// Pictures for the help pages, made from the same pictures the game shows.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "picture_set.h"

namespace assetgen {

/// The help pages' pictures by file name: the game window, a marble's way round the board,
/// and the three board styles, each 480 pixels wide to fit beside the help window's contents.
std::vector<std::pair<QString, QImage>> HelpPictures(const PictureSet& set);

}  // namespace assetgen
