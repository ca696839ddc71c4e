// The three board pictures: a textured 640 x 480 surface with a bevelled border, the raised title
// and the 89 drilled holes of the layout.
#pragma once

#include <QImage>
#include <array>

#include "rules/board.h"

namespace assetgen {

enum class BoardStyle { Wooden = 0, Marble = 1, Blue = 2 };

inline constexpr std::array<BoardStyle, 3> kBoardStyles = {BoardStyle::Wooden, BoardStyle::Marble,
                                                           BoardStyle::Blue};

/// The board picture of `style` with a hole centred on every square of `layout` (scale 1), drawn
/// at `density` pixels per board pixel (1 or 2): the same board, sampled finer.
QImage BoardPicture(BoardStyle style, const tarko::BoardLayout& layout, int density = 1);

}  // namespace assetgen
