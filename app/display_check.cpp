/*
 * Looks at three environment variables and gives an empty text as soon as one holds at least one
 * character, otherwise the reason as one line.
 */
#include "app/display_check.h"

#include <cstdlib>

namespace tarko {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplayReason() {
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) {
        return {};
    }
    return "tarko: cannot open the game window: no display (DISPLAY and WAYLAND_DISPLAY are not "
           "set). Start Tarko from a desktop session.";
}

}  // namespace tarko
