/*
 * Draws the shared pictures once, at single and double density, then encodes them into files held
 * in memory and keyed by relative path. DrawPictures() comes first because AllFiles() takes the
 * bitmaps and help pages from its set, while sounds and icons are made on the spot. Board styles
 * serve as array indices throughout, so the manifest's arrays must follow the enum's order.
 */
#include "picture_set.h"

#include <QBuffer>

#include "buttons.h"
#include "help_pictures.h"
#include "icon.h"
#include "marbles.h"
#include "resources/manifest.h"
#include "sounds.h"

namespace assetgen {

namespace {

// Each arg() fills the lowest-numbered marker left, so the order of the calls matters: "sounds",
// 150 and "wav" give "sounds/150.wav".
QString Numbered(const char* folder, int id, const char* extension) {
    return QStringLiteral("%1/%2.%3").arg(folder).arg(id).arg(extension);
}

}  // namespace

PictureSet DrawPictures() {
    PictureSet set;
    // The boards are drawn from this layout, so it has to be set before the loop; the
    // double-density boards use the same one.
    set.layout = tarko::MakeLayout(1);
    for (BoardStyle style : kBoardStyles) {
        set.boards[static_cast<std::size_t>(style)] = BoardPicture(style, set.layout);
        set.boards2x[static_cast<std::size_t>(style)] = BoardPicture(style, set.layout, 2);
    }
    set.marbles = MarbleStrip();
    set.buttons = ButtonStrip();
    set.marbles2x = MarbleStrip(2);
    set.buttons2x = ButtonStrip(2);
    return set;
}

QByteArray Png(const QImage& image) {
    // The buffer writes straight into this array, which is declared first so that it outlives the
    // buffer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::map<QString, QByteArray> AllFiles(const PictureSet& set, const Catalogues& catalogues) {
    std::map<QString, QByteArray> files;
    for (BoardStyle style : kBoardStyles) {
        const auto s = static_cast<std::size_t>(style);
        files[Numbered("pictures", tarko::manifest::kBoardPictures[s], "bmp")] =
            Bitmap24(set.boards[s]);
        // The strip holds palette indices, so one drawing serves all the styles and only the
        // palette changes.
        files[Numbered("pictures", tarko::manifest::kButtonStrips[s], "bmp")] =
            Bitmap4(set.buttons, ButtonPalette(style));
        files[Numbered("pictures/2x", tarko::manifest::kBoardPictures[s], "bmp")] =
            Bitmap24(set.boards2x[s]);
        files[Numbered("pictures/2x", tarko::manifest::kButtonStrips[s], "bmp")] =
            Bitmap4(set.buttons2x, ButtonPalette(style));
    }
    files[Numbered("pictures/2x", tarko::manifest::kMarbleStrips[0], "bmp")] =
        Bitmap24(set.marbles2x);
    files[Numbered("pictures", tarko::manifest::kMarbleStrips[0], "bmp")] = Bitmap24(set.marbles);
    for (const Clip& clip : {DropSound(), RattleSound(), KnockSound()}) {
        files[Numbered("sounds", clip.id, "wav")] = Wave8(clip.samples, clip.rate);
    }
    for (int size : tarko::manifest::kIconSizes) {
        files[QStringLiteral("icons/tarko-%1.png").arg(size)] = Png(Icon(size));
    }
    files[QStringLiteral("icons/tarko.svg")] = IconSvg();
    for (const auto& [name, image] : HelpPictures(set)) {
        files[QStringLiteral("help/") + name] = Png(image);
    }
    // Assigning to an existing path replaces its contents, so a translated picture needs a name
    // different from the untranslated one to stand beside it.
    for (const auto& [name, image] : TranslatedHelpPictures(set, catalogues)) {
        files[QStringLiteral("help/") + name] = Png(image);
    }
    return files;
}

}  // namespace assetgen
