// Where the generated pictures, sounds, icons and notice sit in the program's resources.
#pragma once

#include <array>
#include <string_view>

namespace tarko::assets {

/// Every resource path the tarko_assets library carries, under the prefix ":/tarko/"; the 2x
/// pictures (pictures/2x/NNN.bmp) are read only when the window shows them.
extern const std::array<std::string_view, 28> kResourcePaths;

}  // namespace tarko::assets
