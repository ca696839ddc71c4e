/*
 * Gathers the tarko-*.png files of the resource folder into one QIcon, which picks among their
 * sizes.
 */
#include "app/icon.h"

#include <QDir>

namespace tarko {

QIcon TarkoIcon() {
    QIcon icon;
    const QDir folder(QStringLiteral(":/tarko/icons"));
    for (const QString& name : folder.entryList({QStringLiteral("tarko-*.png")}, QDir::Files)) {
        icon.addFile(folder.filePath(name));
    }
    return icon;
}

}  // namespace tarko
