// assetgen: draws the game's pictures, sounds, icon and help pictures, and writes them to a
// folder (--out DIR) and/or a contact sheet for review (--sheet FILE.png).
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "contact_sheet.h"
#include "files.h"
#include "help_pictures.h"
#include "lettering.h"
#include "picture_set.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: assetgen [--out DIR] [--sheet FILE.png] [--fonts DEJAVU_FOLDER] "
                 "[--translations TS_FOLDER]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Lettering needs a platform plugin; the offscreen one needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Build machines often have no session: give Qt a private runtime folder of its own.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QGuiApplication app(argc, argv);

    QString out;
    QString sheet;
    QString fonts = QStringLiteral(TARKO_DEJAVU_DIR);
    QString translations = QStringLiteral(TARKO_TRANSLATIONS_DIR);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (i + 1 >= args.size()) {
            return Usage();
        }
        if (args[i] == "--out") {
            out = args[++i];
        } else if (args[i] == "--sheet") {
            sheet = args[++i];
        } else if (args[i] == "--fonts") {
            fonts = args[++i];
        } else if (args[i] == "--translations") {
            translations = args[++i];
        } else {
            return Usage();
        }
    }
    if (out.isEmpty() && sheet.isEmpty()) {
        return Usage();
    }
    if (!assetgen::LoadFaces(fonts)) {
        return EXIT_FAILURE;
    }

    // The help pictures' words in each language come from the catalogues the window reads.
    assetgen::Catalogues catalogues;
    for (const QString& code : assetgen::TranslatedLanguages()) {
        const QString path = translations + "/tarko_" + code + ".ts";
        std::optional<assetgen::Catalogue> catalogue = assetgen::Catalogue::Read(path);
        if (!catalogue) {
            std::fprintf(stderr, "assetgen: cannot read the catalogue %s\n", qPrintable(path));
            return EXIT_FAILURE;
        }
        catalogues.emplace(code, std::move(*catalogue));
    }

    const assetgen::PictureSet set = assetgen::DrawPictures();
    if (!out.isEmpty()) {
        for (const auto& [path, bytes] : assetgen::AllFiles(set, catalogues)) {
            if (!assetgen::WriteFile(out + "/" + path, bytes)) {
                std::fprintf(stderr, "assetgen: cannot write %s/%s\n", qPrintable(out),
                             qPrintable(path));
                return EXIT_FAILURE;
            }
        }
    }
    if (!sheet.isEmpty() &&
        !assetgen::WriteFile(sheet, assetgen::Png(assetgen::ContactSheet(set)))) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(sheet));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
