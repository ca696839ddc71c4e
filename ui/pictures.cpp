// Building the surfaces: the board picture and the marble strip enlarged once per scale into one
// board surface, the button strip kept at its natural size, and the label font.
#include "ui/pictures.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>

#include "resources/manifest.h"
#include "rules/board.h"

namespace tarko {
namespace {

// One style index, checked against kBoardStyleCount alone, picks from both arrays in
// ReadPictureSources, so their lengths must equal it.
static_assert(manifest::kBoardPictures.size() == kBoardStyleCount &&
              manifest::kButtonStrips.size() == kBoardStyleCount);

QImage ReadPicture(int id, int density) {
    return QImage(density == 2 ? QStringLiteral(":/tarko/pictures/2x/%1.bmp").arg(id)
                               : QStringLiteral(":/tarko/pictures/%1.bmp").arg(id));
}

// `source` brought to `size`: as it is, each pixel repeated as a square when the factor is whole
// and smoothing is not asked for, else scaled smoothly.
QImage Resample(const QImage& source, const QSize& size, bool smooth) {
    // Converting first means every path returns RGB32, whatever format was read. The source must
    // not be null, since its width is a divisor below; callers test for that.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    if (rgb.size() == size) {
        return rgb;
    }
    // The division truncates, so the product is compared with the full size: 640 to 960 gives
    // factor 1, which does not match, and is scaled smoothly. Shrinking gives factor 0.
    const int factor = size.width() / rgb.width();
    if (!smooth && factor > 0 && rgb.size() * factor == size) {
        return Enlarge(rgb, factor);
    }
    return rgb.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

constexpr const char* kLabelFamily = "DejaVu Sans";
constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

QFont MakeLabelFont(int pixels) {
    QFont font(QString::fromLatin1(kLabelFamily));
    font.setWeight(QFont::Bold);
    font.setPixelSize(pixels);
    // QFontInfo reports the family actually matched, not the one asked for, so a substituted font
    // shows up here.
    if (QFontInfo(font).family() != QLatin1String(kLabelFamily)) {
        // The system's font configuration does not know the face: register the file itself.
        QFontDatabase::addApplicationFont(QString::fromLatin1(kLabelFontFile));
        // The font is made anew so that it is matched again, now with the registered file among
        // the candidates.
        font = QFont(QString::fromLatin1(kLabelFamily));
        font.setWeight(QFont::Bold);
        font.setPixelSize(pixels);
    }
    return font;
}

}  // namespace

PictureSources ReadPictureSources(int boardStyle, int density) {
    const auto style =
        static_cast<std::size_t>(boardStyle >= 0 && boardStyle < kBoardStyleCount ? boardStyle : 0);
    // The density stored in the result is the one used for reading, because Build cuts the marble
    // cells by it.
    const int d = density == 2 ? 2 : 1;
    return {ReadPicture(manifest::kBoardPictures[style], d),
            ReadPicture(manifest::kMarbleStrips[0], d),
            ReadPicture(manifest::kButtonStrips[style], d), d};
}

int SourceDensity(int scale, double ratio) {
    // A ratio of 1.25 at scale 1 therefore reads the 2x board, 1280 pixels wide, and shrinks it to
    // 800 rather than stretching 640.
    return scale == 1 && ratio == 1.0 ? 1 : 2;
}

QImage Enlarge(const QImage& source, int scale) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    if (scale <= 1) {
        return rgb;
    }
    QImage result(rgb.width() * scale, rgb.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // RGB32 holds one 32-bit value per pixel, so a row can be written as QRgb. `result` is not
        // shared, so the later scanLine calls do not detach it and `first` stays valid.
        auto* first = reinterpret_cast<QRgb*>(result.scanLine(y * scale));
        for (int x = 0; x < rgb.width(); ++x) {
            for (int k = 0; k < scale; ++k) {
                first[x * scale + k] = in[x];
            }
        }
        // The widened row is finished once, then copied to the scale - 1 rows below it.
        for (int k = 1; k < scale; ++k) {
            std::copy(first, first + result.width(),
                      reinterpret_cast<QRgb*>(result.scanLine(y * scale + k)));
        }
    }
    return result;
}

void Pictures::LoadPictures(int boardStyle, int scale, double ratio) {
    Build(ReadPictureSources(boardStyle, SourceDensity(scale, ratio)), scale, ratio);
}

// scale_ and ratio_ are set before anything is measured, since density(), MarbleEdge() and
// MarbleCell() read them. The captions survive the release and are drawn again by BuildButtons.
void Pictures::Build(const PictureSources& sources, int scale, double ratio) {
    ReleasePictures();
    scale_ = scale == 2 ? 2 : 1;
    ratio_ = ratio > 0 ? ratio : 1.0;
    // Whole ratios of 1 and 2 copy pixels exactly; any other is scaled smoothly.
    const bool smooth = ratio_ != 1.0 && ratio_ != 2.0;
    // At scale 1 and ratio 1.5 the board is 960 x 720 and a 25-pixel cell rounds from 37.5 to 38,
    // so the surface is 758 high.
    const double d = density();
    const int s = sources.density == 2 ? 2 : 1;
    const QSize boardSize(qRound(kBoardWidth * d), qRound(kBoardHeight * d));
    const int edge = MarbleEdge();

    board_ = QImage(boardSize.width(), boardSize.height() + edge, QImage::Format_RGB32);
    board_.fill(Qt::black);
    {
        QPainter painter(&board_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!sources.board.isNull()) {
            painter.drawImage(QPoint(0, 0), Resample(sources.board, boardSize, smooth));
        }
        if (!sources.marbleStrip.isNull()) {
            // Cell by cell, so that every cell is a whole square; a smoothed mask is cut back
            // to black and white, and a marble is black wherever its mask is white.
            const int cellSource = kHoleSize * s;
            const QImage mask = Resample(
                sources.marbleStrip.copy(kMaskCell * cellSource, 0, cellSource, cellSource),
                QSize(edge, edge), smooth);
            QImage cutMask(edge, edge, QImage::Format_RGB32);
            for (int y = 0; y < edge; ++y) {
                for (int x = 0; x < edge; ++x) {
                    // The loop below and MarbleSprite both compare with exact black, so no grey
                    // may remain: 127 becomes disc, 128 becomes surround.
                    cutMask.setPixel(x, y,
                                     qGray(mask.pixel(x, y)) < 128 ? 0xff000000u : 0xffffffffu);
                }
            }
            // The mask follows the colours, so its index is also the number of colour cells.
            for (int cell = 0; cell < kMaskCell; ++cell) {
                QImage marble =
                    Resample(sources.marbleStrip.copy(cell * cellSource, 0, cellSource, cellSource),
                             QSize(edge, edge), smooth);
                for (int y = 0; y < edge; ++y) {
                    for (int x = 0; x < edge; ++x) {
                        if (cutMask.pixel(x, y) != 0xff000000u) {
                            marble.setPixel(x, y, 0xff000000u);
                        }
                    }
                }
                painter.drawImage(MarbleCell(cell).topLeft(), marble);
            }
            painter.drawImage(MarbleCell(kMaskCell).topLeft(), cutMask);
        }
    }

    // The strip is kept as read so that SetCaptions can redraw it in another language without
    // reading the pictures again. These three members must be set before BuildButtons runs.
    buttonSource_ = sources.buttonStrip;
    sourceDensity_ = s;
    smooth_ = smooth;
    BuildButtons();

    font_ = MakeLabelFont(qRound(kLabelFontPixels * d));
    loaded_ = true;
}

void Pictures::BuildButtons() {
    const double d = density();
    const QSize stripSize(qRound(kButtonStripWidth * d), qRound(kButtonStripHeight * d));
    if (buttonSource_.isNull()) {
        buttons_ = QImage(stripSize, QImage::Format_RGB32);
        buttons_.fill(Qt::black);
        return;
    }
    // An empty first caption means none were set, and the strip keeps its own. The width must
    // agree with the density because DrawCaptions places its boxes by that factor.
    const bool recaption = buttonSource_.format() == QImage::Format_Indexed8 &&
                           !captions_.front().isEmpty() &&
                           buttonSource_.width() == kButtonStripWidth * sourceDensity_;
    if (!recaption) {
        buttons_ = Resample(buttonSource_, stripSize, smooth_);
        return;
    }
    // The captions go on the strip as read, before it is brought to the surface's size, just as
    // the generator's did.
    QImage strip = buttonSource_.copy();
    // Captions are drawn by palette index, so this must come before Resample turns the strip into
    // RGB32. Working on a copy leaves buttonSource_ unchanged for the next language.
    DrawCaptions(strip, sourceDensity_, captions_);
    buttons_ = Resample(strip, stripSize, smooth_);
}

void Pictures::SetCaptions(const ButtonCaptions& captions) {
    if (captions == captions_) {
        return;
    }
    // Before the first Build the captions are only stored; Build then draws them.
    captions_ = captions;
    if (loaded_) {
        BuildButtons();
    }
}

// captions_, scale_ and ratio_ keep their values.
void Pictures::ReleasePictures() {
    buttonSource_ = QImage();
    board_ = QImage();
    buttons_ = QImage();
    font_ = QFont();
    loaded_ = false;
}

int Pictures::ToDevice(int v) const {
    return qRound(v * ratio_);
}

QRect Pictures::ToDevice(const QRect& window) const {
    // QRect's right and bottom are inclusive, hence left + width for the outer edge and the - 1
    // after rounding. At ratio 1.25, x 3 with width 3 covers device pixels 4 to 7, and a neighbour
    // at 6 starts at 8.
    return QRect(QPoint(ToDevice(window.left()), ToDevice(window.top())),
                 QPoint(ToDevice(window.left() + window.width()) - 1,
                        ToDevice(window.top() + window.height()) - 1));
}

// Strip coordinates are not yet multiplied by the scale, so the density applies: at scale 2 and
// ratio 1.5, x 10 becomes 30, where ToDevice gives 15.
QRect Pictures::StripToDevice(const QRect& strip) const {
    const double d = density();
    const auto at = [d](int v) { return qRound(v * d); };
    return QRect(
        QPoint(at(strip.left()), at(strip.top())),
        QPoint(at(strip.left() + strip.width()) - 1, at(strip.top() + strip.height()) - 1));
}

int Pictures::MarbleEdge() const {
    return qRound(kHoleSize * density());
}

QRect Pictures::MarbleCell(int cell) const {
    const int edge = MarbleEdge();
    // The top is rounded just as Build rounds the board's height, so the band starts directly
    // below the board.
    return QRect(cell * edge, qRound(kBoardHeight * density()), edge, edge);
}

QImage Pictures::MarbleSprite(int cell, int edge) const {
    const QRect cellRect = MarbleCell(cell);
    const QRect maskRect = MarbleCell(kMaskCell);
    QImage sprite(cellRect.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cellRect.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        for (int x = 0; x < cellRect.width(); ++x) {
            // The mask is black on the disc and white around it.
            const bool onDisc = (board_.pixel(maskRect.x() + x, maskRect.y() + y) & RGB_MASK) == 0;
            // A premultiplied transparent pixel must have zero colour too, hence 0u; an opaque one
            // keeps its colour unchanged.
            out[x] = onDisc ? board_.pixel(cellRect.x() + x, cellRect.y() + y) | 0xff000000u : 0u;
        }
    }
    if (edge == sprite.width()) {
        return sprite;
    }
    // Fast scaling picks whole pixels, so the disc's edge stays either opaque or transparent.
    return sprite.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tarko
