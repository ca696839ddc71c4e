/*
 * Integer arithmetic on half-open rectangles: right and bottom lie one past the last pixel, so a
 * width is right minus left. ScreenUnder picks an area for a point; the other functions place or
 * measure a window against such an area. No state is kept between calls.
 */
#include "game/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarko {
namespace {

// The squared distance from `point` to the nearest pixel of `area`.
std::int64_t DistanceSquared(const Rect& area, Point point) {
    // Zero inside the area; with left 0 and right 640, x = 700 gives 700 - 639 = 61.
    const std::int64_t dx =
        point.x < area.left ? area.left - point.x : std::max(0, point.x - (area.right - 1));
    const std::int64_t dy =
        point.y < area.top ? area.top - point.y : std::max(0, point.y - (area.bottom - 1));
    return dx * dx + dy * dy;
}

}  // namespace

Rect ScreenUnder(std::span<const Rect> screens, Point point) {
    Rect nearest;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const Rect& screen : screens) {
        const std::int64_t distance = DistanceSquared(screen, point);
        // Strictly less, so the first of equally near screens wins.
        if (distance < best) {
            best = distance;
            nearest = screen;
        }
    }
    return nearest;
}

Rect CentredIn(const Rect& area, std::int32_t width, std::int32_t height) {
    const std::int32_t left = area.left + (area.right - area.left) / 2 - width / 2;
    const std::int32_t top = area.top + (area.bottom - area.top) / 2 - height / 2;
    return {left, top, left + width, top + height};
}

Rect KeptWithin(const Rect& window, const Rect& area) {
    const std::int32_t width = window.right - window.left;
    const std::int32_t height = window.bottom - window.top;
    std::int32_t left = std::min(window.left, area.right - width);
    std::int32_t top = std::min(window.top, area.bottom - height);
    // These clamps come last so that they win for an oversized window: left 50, width 1000 in
    // 0..800 gives -200 above, then 0.
    left = std::max(left, area.left);
    top = std::max(top, area.top);
    return {left, top, left + width, top + height};
}

bool WindowFits(int scale, const Rect& area) {
    return kBoardWidth * scale <= area.right - area.left &&
           kBoardHeight * scale <= area.bottom - area.top;
}

}  // namespace tarko
