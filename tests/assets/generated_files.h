// Reading the generator's output as bytes: files, bitmap headers and pixels, WAVE headers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace tarko::assets_test {

/// The path of `name` (such as "pictures/157.bmp") in the build's generated folder.
QString GeneratedPath(const QString& name);

/// The whole file, or an empty array when it cannot be read.
QByteArray ReadAll(const QString& path);

/// Little-endian fields at a byte offset.
std::uint32_t U16At(const QByteArray& bytes, int offset);
std::uint32_t U32At(const QByteArray& bytes, int offset);

/// The fields of a bitmap file's headers that the program relies on.
struct BitmapHeader {
    char magic[2];
    std::uint32_t pixelOffset;
    std::uint32_t infoSize;
    std::int32_t width;
    std::int32_t height;
    std::uint32_t planes;
    std::uint32_t bitsPerPixel;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
};

BitmapHeader ReadBitmapHeader(const QByteArray& bytes);

/// A generated picture decoded by Qt, converted to 32-bit RGB.
QImage LoadRgb(const QString& name);

}  // namespace tarko::assets_test
