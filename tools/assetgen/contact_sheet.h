// The contact sheet: every picture at full size on one page, for looking over the artwork.
#pragma once

#include <QImage>

#include "picture_set.h"

namespace assetgen {

/// The three boards with marbles, the same as the window shows them, the three button strips
/// (also twice as large) and the marble strip (also six times as large).
QImage ContactSheet(const PictureSet& set);

}  // namespace assetgen
