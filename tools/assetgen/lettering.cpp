/*
 * Registers the font files with Qt and remembers, for each face, the family name Qt reports; fonts
 * are then made from that name. The names live in one map shared by both functions, so LoadFaces
 * must have succeeded before LetteringFont is called.
 */
#include "lettering.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <map>

namespace assetgen {

namespace {

std::map<Face, QString>& Families() {
    static std::map<Face, QString> families;
    return families;
}

}  // namespace

bool LoadFaces(const QString& folder) {
    const std::pair<Face, const char*> files[] = {{Face::SansBold, "DejaVuSans-Bold.ttf"},
                                                  {Face::SerifBold, "DejaVuSerif-Bold.ttf"}};
    for (const auto& [face, file] : files) {
        const QString path = folder + "/" + file;
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList names =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (names.isEmpty()) {
            std::fprintf(stderr, "assetgen: cannot load the font %s\n", qPrintable(path));
            return false;
        }
        // The family name is read from the font itself and need not match the file's name.
        Families()[face] = names.front();
    }
    return true;
}

QFont LetteringFont(Face face, int pixelSize) {
    QFont font(Families()[face]);
    // Set in pixels, not points, so the size does not depend on the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return font;
}

}  // namespace assetgen
