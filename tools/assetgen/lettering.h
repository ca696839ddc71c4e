// The DejaVu faces used for every letter the generator draws, loaded from Debian's font files.
#pragma once

#include <QFont>
#include <QString>

namespace assetgen {

enum class Face { SansBold, SerifBold };

/// Loads the DejaVu files from `folder`; false (with a message on standard error) when one is
/// missing. Needs a QGuiApplication.
bool LoadFaces(const QString& folder);

/// `face` at a height of `pixelSize` pixels, antialiased and fully hinted for crisp small text.
QFont LetteringFont(Face face, int pixelSize);

}  // namespace assetgen
