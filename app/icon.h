// The program's icon, in every size the resources carry.
#pragma once

#include <QIcon>

namespace tarko {

/// The icon built from :/tarko/icons/tarko-<size>.png.
QIcon TarkoIcon();

}  // namespace tarko
