/*
 * Builds complete bitmap and WAVE files in memory, byte by byte, and puts finished bytes on disk.
 * Both bitmap writers start with the shared headers and then append rows from the bottom up, and
 * each row must come out at exactly the stride the headers were computed with. Multi-byte numbers
 * go through two helpers that write the low byte first, so the output does not depend on the
 * machine's byte order.
 */
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

void Put16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Low half first: 0x12345678 comes out as 78 56 34 12.
void Put32(QByteArray& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Rounds a row's bits up to whole 32-bit words and returns bytes: 5 pixels of 24 bits are 120
// bits, (120 + 31) / 32 = 4 words, so 16 bytes.
int RowStride(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

QByteArray BitmapHeaders(int width, int height, int bitsPerPixel, int colours) {
    const auto imageSize = static_cast<std::uint32_t>(RowStride(width, bitsPerPixel) * height);
    // The pixels start after both headers and the 4-byte colour entries: at 54 with no colours, at
    // 118 with 16.
    const std::uint32_t pixelOffset =
        kFileHeaderSize + kInfoHeaderSize + static_cast<std::uint32_t>(colours) * 4;
    QByteArray out;
    out.append("BM");
    Put32(out, pixelOffset + imageSize);
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));  // positive: rows run bottom-up
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    Put32(out, 0);  // no compression
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, static_cast<std::uint32_t>(colours));
    Put32(out, 0);
    return out;
}

}  // namespace

QByteArray Bitmap24(const QImage& image) {
    // Makes each pixel one QRgb whatever the source format, which the scan line cast below relies
    // on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    QByteArray out = BitmapHeaders(w, h, 24, 0);
    const int padding = RowStride(w, 24) - w * 3;
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
        }
        out.append(padding, '\0');
    }
    return out;
}

QByteArray Bitmap4(const IndexedPicture& picture, const Palette16& palette) {
    QByteArray out = BitmapHeaders(picture.width, picture.height, 4, 16);
    for (QRgb c : palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    const int stride = RowStride(picture.width, 4);
    for (int y = picture.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            const int index = picture.At(x, y) & 0x0F;
            char& byte = row[x / 2];
            // The left pixel of a pair takes the high four bits: indices 3 and 10 make 0x3A. With
            // an odd width the last low half stays 0.
            byte = static_cast<char>(byte | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    return out;
}

QByteArray Wave8(const std::vector<double>& samples, int rate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t pad = dataSize % 2;  // chunks are word-aligned
    QByteArray out;
    out.append("RIFF");
    // This size leaves out the file's first 8 bytes but counts the pad byte, while the data
    // chunk's own size does not: 3 samples give 40 here and 3 there, in a file of 48 bytes.
    Put32(out, 4 + (8 + 16) + (8 + dataSize + pad));
    out.append("WAVE");
    out.append("fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    Put32(out, static_cast<std::uint32_t>(rate));  // bytes per second
    Put16(out, 1);                                 // bytes per sample frame
    Put16(out, 8);
    out.append("data");
    Put32(out, dataSize);
    for (double s : samples) {
        // 8-bit PCM is unsigned with silence at 128.
        const long v = std::lround(128.0 + 127.0 * std::clamp(s, -1.0, 1.0));
        // A sample of -1 becomes 1, 0 becomes 128 and 1 becomes 255.
        out.append(static_cast<char>(static_cast<unsigned char>(std::clamp(v, 0L, 255L))));
    }
    out.append(static_cast<int>(pad), '\x80');
    return out;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // The result is not checked here: if the folder could not be made, the open below fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(bytes) == bytes.size();
}

}  // namespace assetgen
