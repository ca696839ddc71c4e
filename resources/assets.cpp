/*
 * Defines the one table of resource paths that other sources reach through the header, whose
 * extern declaration also gives this const array the external linkage it needs.
 */
#include "resources/assets.h"

namespace tarko::assets {

// The size is fixed at 28: an extra path fails to compile, but a missing one leaves an empty view
// at the end.
const std::array<std::string_view, 28> kResourcePaths = {
    ":/tarko/pictures/157.bmp",    ":/tarko/pictures/158.bmp",    ":/tarko/pictures/159.bmp",
    ":/tarko/pictures/143.bmp",    ":/tarko/pictures/129.bmp",    ":/tarko/pictures/147.bmp",
    ":/tarko/pictures/153.bmp",    ":/tarko/pictures/2x/157.bmp", ":/tarko/pictures/2x/158.bmp",
    ":/tarko/pictures/2x/159.bmp", ":/tarko/pictures/2x/143.bmp", ":/tarko/pictures/2x/129.bmp",
    ":/tarko/pictures/2x/147.bmp", ":/tarko/pictures/2x/153.bmp", ":/tarko/sounds/150.wav",
    ":/tarko/sounds/151.wav",      ":/tarko/sounds/152.wav",      ":/tarko/icons/tarko-16.png",
    ":/tarko/icons/tarko-22.png",  ":/tarko/icons/tarko-24.png",  ":/tarko/icons/tarko-32.png",
    ":/tarko/icons/tarko-48.png",  ":/tarko/icons/tarko-64.png",  ":/tarko/icons/tarko-128.png",
    ":/tarko/icons/tarko-256.png", ":/tarko/icons/tarko-512.png", ":/tarko/icons/tarko.svg",
    ":/tarko/notice.txt",
};

}  // namespace tarko::assets
