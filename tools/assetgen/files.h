// Writers of the two file formats the program carries: Windows bitmaps and WAVE clips.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace assetgen {

/// A picture of palette indices 0 to 15 with its row-major pixels.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height indices, top row first

    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

using Palette16 = std::array<QRgb, 16>;

/// The bytes of a 24-bit bottom-up bitmap file of `image` (a file header, a 40-byte info header,
/// no colour table, rows padded to 4 bytes).
QByteArray Bitmap24(const QImage& image);

/// The bytes of a 4-bit bitmap file: 40-byte info header, a 16-entry colour table, packed rows.
QByteArray Bitmap4(const IndexedPicture& picture, const Palette16& palette);

/// The bytes of an 8-bit mono PCM WAVE file holding `samples` (each in [-1, 1]) at `rate`.
QByteArray Wave8(const std::vector<double>& samples, int rate);

/// Writes `bytes` to `path`, making its folder; false when the file cannot be written.
bool WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace assetgen
