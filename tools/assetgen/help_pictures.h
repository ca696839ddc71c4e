// Pictures for the help pages, made from the same pictures the game shows.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "picture_set.h"

namespace assetgen {

/// The help pages' pictures by file name: the game window, a marble's way round the board,
/// and the three board styles, each 480 pixels wide to fit beside the help window's contents.
std::vector<std::pair<QString, QImage>> HelpPictures(const PictureSet& set);

/// The codes of every language besides English the help pictures are drawn in.
std::vector<QString> TranslatedLanguages();

/// The help pictures that carry words, drawn in every other language the game speaks, by path
/// under the help folder: "de/track.png", and "de/window.png" with the window's words taken from
/// the language's catalogue in `catalogues`. The pictures without words serve every language.
std::vector<std::pair<QString, QImage>> TranslatedHelpPictures(const PictureSet& set,
                                                               const Catalogues& catalogues);

}  // namespace assetgen
