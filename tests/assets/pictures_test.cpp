// Sizes and pixel formats of every generated picture, the icons and the notice.
#include <gtest/gtest.h>
#include <QImage>
#include <QStringList>
#include <set>

#include "generated_files.h"

namespace tarko::assets_test {
namespace {

// One row of expectations per picture. The 24-bit pictures hold their colours in the pixels and
// have 0 table entries; the 4-bit ones have 16, one for each value a pixel can take.
struct PictureFormat {
    const char* name;
    int width;
    int height;
    std::uint32_t bitsPerPixel;
    std::uint32_t colourTableEntries;
};

constexpr PictureFormat kPictures[] = {
    {"pictures/157.bmp", 640, 480, 24, 0}, {"pictures/158.bmp", 640, 480, 24, 0},
    {"pictures/159.bmp", 640, 480, 24, 0}, {"pictures/143.bmp", 175, 25, 24, 0},
    {"pictures/129.bmp", 102, 486, 4, 16}, {"pictures/147.bmp", 102, 486, 4, 16},
    {"pictures/153.bmp", 102, 486, 4, 16},
};

TEST(Pictures, HeadersGiveSizeFormatAndColourTable) {
    for (const PictureFormat& p : kPictures) {
        SCOPED_TRACE(p.name);
        const QByteArray bytes = ReadAll(GeneratedPath(p.name));
        // A failed ASSERT leaves the whole test, so an empty file stops here before its header is
        // read, and the pictures after it go unchecked.
        ASSERT_FALSE(bytes.isEmpty());
        const BitmapHeader h = ReadBitmapHeader(bytes);
        EXPECT_EQ(h.magic[0], 'B');
        EXPECT_EQ(h.magic[1], 'M');
        EXPECT_EQ(h.infoSize, 40u);
        EXPECT_EQ(h.width, p.width);
        EXPECT_EQ(h.height, p.height);  // positive: rows bottom-up
        EXPECT_EQ(h.planes, 1u);
        EXPECT_EQ(h.bitsPerPixel, p.bitsPerPixel);
        // Zero means uncompressed, which lets the file size below follow from the dimensions
        // alone.
        EXPECT_EQ(h.compression, 0u);
        // The pixel rows follow the colour table directly.
        EXPECT_EQ(h.pixelOffset, 14u + 40u + 4u * p.colourTableEntries);
        // Each row is padded to a multiple of 4 bytes. At 175 pixels of 24 bits, 4200 bits round
        // up to 132 words, so 528 bytes for 525 of colour; 102 pixels of 4 bits take 52 bytes
        // instead of 51.
        const int stride = ((p.width * static_cast<int>(p.bitsPerPixel) + 31) / 32) * 4;
        EXPECT_EQ(bytes.size(), static_cast<qsizetype>(h.pixelOffset) + stride * p.height);
    }
}

// The header test reads fields by hand; this one makes Qt decode the same files and compares what
// it finds with the same table.
TEST(Pictures, QtReadsEachAtItsSize) {
    for (const PictureFormat& p : kPictures) {
        SCOPED_TRACE(p.name);
        const QImage image(GeneratedPath(p.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(p.width, p.height));
        if (p.colourTableEntries > 0) {
            EXPECT_EQ(image.colorCount(), static_cast<int>(p.colourTableEntries));
        }
    }
}

TEST(Pictures, BoardsAreTexturedNotFlat) {
    for (const char* name : {"pictures/157.bmp", "pictures/158.bmp", "pictures/159.bmp"}) {
        SCOPED_TRACE(name);
        const QImage board = LoadRgb(name);
        // A patch of open board under the button column: texture, not one flat colour.
        std::set<QRgb> colours;
        for (int y = 150; y < 200; ++y) {
            for (int x = 60; x < 140; ++x) {
                colours.insert(board.pixel(x, y));
            }
        }
        // The patch has 80 by 50 pixels, so 4000 samples must yield at least 41 different colours.
        EXPECT_GT(colours.size(), 40u);
    }
}

TEST(Icons, EverySizeIsSquareWithTransparentCorners) {
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon(GeneratedPath(QStringLiteral("icons/tarko-%1.png").arg(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        // Alpha runs from 0, transparent, to 255, opaque. At size 16 the centre looked at is pixel
        // (8, 8).
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
    const QByteArray svg = ReadAll(GeneratedPath("icons/tarko.svg"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("</svg>"));
}

TEST(Notice, TwoLinesNamingTheMaker) {
    const QStringList lines =
        QString::fromUtf8(ReadAll(GeneratedPath("notice.txt"))).split('\n', Qt::SkipEmptyParts);
    // Skipping empty parts means a final newline adds no third line. The ASSERT also guards the
    // indexing that follows.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("Vellicor"));
}

}  // namespace
}  // namespace tarko::assets_test
