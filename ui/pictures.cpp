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

static_assert(manifest::kBoardPictures.size() == kBoardStyleCount &&
              manifest::kButtonStrips.size() == kBoardStyleCount);
constexpr int kMarbleStripWidth = 175;

QImage ReadPicture(int id) {
    return QImage(QStringLiteral(":/tarko/pictures/%1.bmp").arg(id));
}

constexpr const char* kLabelFamily = "DejaVu Sans";
constexpr const char* kLabelFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

QFont MakeLabelFont(int scale) {
    QFont font(QString::fromLatin1(kLabelFamily));
    font.setWeight(QFont::Bold);
    font.setPixelSize(kLabelFontPixels * scale);
    if (QFontInfo(font).family() != QLatin1String(kLabelFamily)) {
        // The system's font configuration does not know the face: register the file itself.
        QFontDatabase::addApplicationFont(QString::fromLatin1(kLabelFontFile));
        font = QFont(QString::fromLatin1(kLabelFamily));
        font.setWeight(QFont::Bold);
        font.setPixelSize(kLabelFontPixels * scale);
    }
    return font;
}

}  // namespace

PictureSources ReadPictureSources(int boardStyle) {
    const auto style =
        static_cast<std::size_t>(boardStyle >= 0 && boardStyle < kBoardStyleCount ? boardStyle : 0);
    return {ReadPicture(manifest::kBoardPictures[style]), ReadPicture(manifest::kMarbleStrips[0]),
            ReadPicture(manifest::kButtonStrips[style])};
}

QImage Enlarge(const QImage& source, int scale) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    if (scale <= 1) {
        return rgb;
    }
    QImage result(rgb.width() * scale, rgb.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* first = reinterpret_cast<QRgb*>(result.scanLine(y * scale));
        for (int x = 0; x < rgb.width(); ++x) {
            for (int k = 0; k < scale; ++k) {
                first[x * scale + k] = in[x];
            }
        }
        for (int k = 1; k < scale; ++k) {
            std::copy(first, first + result.width(),
                      reinterpret_cast<QRgb*>(result.scanLine(y * scale + k)));
        }
    }
    return result;
}

void Pictures::LoadPictures(int boardStyle, int scale) {
    Build(ReadPictureSources(boardStyle), scale);
}

void Pictures::Build(const PictureSources& sources, int scale) {
    ReleasePictures();
    scale_ = scale == 2 ? 2 : 1;

    board_ =
        QImage(kBoardWidth * scale_, (kBoardHeight + kBandHeight) * scale_, QImage::Format_RGB32);
    board_.fill(Qt::black);
    {
        QPainter painter(&board_);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!sources.board.isNull()) {
            painter.drawImage(QPoint(0, 0), Enlarge(sources.board, scale_),
                              QRect(0, 0, kBoardWidth * scale_, kBoardHeight * scale_));
        }
        if (!sources.marbleStrip.isNull()) {
            painter.drawImage(QPoint(0, kBoardHeight * scale_),
                              Enlarge(sources.marbleStrip, scale_),
                              QRect(0, 0, kMarbleStripWidth * scale_, kBandHeight * scale_));
        }
    }

    if (sources.buttonStrip.isNull()) {
        buttons_ = QImage(kButtonStripWidth, kButtonStripHeight, QImage::Format_RGB32);
        buttons_.fill(Qt::black);
    } else {
        buttons_ = sources.buttonStrip.convertToFormat(QImage::Format_RGB32);
    }

    font_ = MakeLabelFont(scale_);
    loaded_ = true;
}

void Pictures::ReleasePictures() {
    board_ = QImage();
    buttons_ = QImage();
    font_ = QFont();
    loaded_ = false;
}

QRect Pictures::MarbleCell(int cell) const {
    const int edge = kHoleSize * scale_;
    return QRect(cell * edge, kBoardHeight * scale_, edge, edge);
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
            out[x] = onDisc ? board_.pixel(cellRect.x() + x, cellRect.y() + y) | 0xff000000u : 0u;
        }
    }
    if (edge == sprite.width()) {
        return sprite;
    }
    return sprite.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tarko
