// Where the window stands among the screens: centred on one, kept on the one under the pointer
// while it is dragged. Pure geometry in screen coordinates; a screen need not start at (0, 0).
#pragma once

#include <span>

#include "rules/board.h"

namespace tarko {

/// The screen that holds `point`, or the one nearest to it when none does (a gap between
/// screens of different sizes); the all-zero Rect when there are no screens.
Rect ScreenUnder(std::span<const Rect> screens, Point point);

/// A window of `width` x `height` centred on `area` with integer halves:
/// left = area.left + area width / 2 - width / 2, and the same for the top.
Rect CentredIn(const Rect& area, std::int32_t width, std::int32_t height);

/// `window` moved as little as it takes to lie wholly within `area`; a window wider or taller
/// than the area sticks to its left or top edge.
Rect KeptWithin(const Rect& window, const Rect& area);

/// Whether the window at `scale` (640 x 480 times the scale) fits wholly within `area`.
bool WindowFits(int scale, const Rect& area);

}  // namespace tarko
