// Whether the program can hope to open its window: checked before Qt, which aborts without one.
#pragma once

#include <string>

namespace tarko {

/// The reason there is no display, or an empty text when a window can be tried: a platform named
/// in QT_QPA_PLATFORM, an X display in DISPLAY or a Wayland display in WAYLAND_DISPLAY.
std::string MissingDisplayReason();

}  // namespace tarko
