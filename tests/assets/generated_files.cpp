/*
 * Turns names within the generated folder into paths, files into byte arrays, and header bytes
 * into numbers put together byte by byte, so the host's byte order does not matter. A file that
 * cannot be read gives an empty array, and one too short for its headers gives zeroed fields, so
 * callers check for those themselves.
 */
#include "generated_files.h"

#include <QFile>

namespace tarko::assets_test {

QString GeneratedPath(const QString& name) {
    return QStringLiteral(TARKO_GENERATED_DIR) + "/" + name;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

std::uint32_t U16At(const QByteArray& bytes, int offset) {
    // Read as unsigned, since a plain char of 0x80 or more could turn negative and smear its sign
    // over the upper bits.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + offset;
    return static_cast<std::uint32_t>(b[0] | (b[1] << 8));
}

std::uint32_t U32At(const QByteArray& bytes, int offset) {
    // The low half comes first: bytes 36 00 00 00 give 0x36 | (0 << 16) = 54.
    return U16At(bytes, offset) | (U16At(bytes, offset + 2) << 16);
}

BitmapHeader ReadBitmapHeader(const QByteArray& bytes) {
    BitmapHeader h{};
    // 54 bytes are the 14-byte file header and the 40-byte info header; the last field read here
    // ends before byte 50.
    if (bytes.size() < 54) {
        return h;
    }
    h.magic[0] = bytes[0];
    h.magic[1] = bytes[1];
    h.pixelOffset = U32At(bytes, 10);
    h.infoSize = U32At(bytes, 14);
    h.width = static_cast<std::int32_t>(U32At(bytes, 18));
    h.height = static_cast<std::int32_t>(U32At(bytes, 22));
    h.planes = U16At(bytes, 26);
    h.bitsPerPixel = U16At(bytes, 28);
    h.compression = U32At(bytes, 30);
    h.coloursUsed = U32At(bytes, 46);
    return h;
}

QImage LoadRgb(const QString& name) {
    return QImage(GeneratedPath(name)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace tarko::assets_test
