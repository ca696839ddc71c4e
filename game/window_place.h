// The window on the screen, for a drag that moves it: where it is, the screen under the pointer,
// and moving it.
#pragma once

#include <cstdint>

#include "rules/board.h"

namespace tarko {

class WindowPlace {
public:
    virtual ~WindowPlace() = default;

    /// The window's rectangle in screen coordinates.
    virtual Rect WindowRect() = 0;
    /// The geometry, in screen coordinates, of the screen under `pointer` (a point in screen
    /// coordinates), or of the nearest screen when the point lies on none.
    virtual Rect ScreenAt(Point pointer) = 0;
    virtual void MoveWindow(std::int32_t left, std::int32_t top) = 0;
};

}  // namespace tarko
