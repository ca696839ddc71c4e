/*
 * Paints the source pictures pixel by pixel from small colour functions, so a test can call the
 * same function to learn which colour belongs at a place. TestSources fills the three pictures,
 * and TestPictures passes them to Pictures::Build at the given scale.
 */
#include "test_pictures.h"

#include <array>

#include "rules/board.h"

namespace tarko::test {

bool OnDisc(int x, int y) {
    // Measured from the pixel's middle to the cell's middle at 12.5: pixel (0, 12) gives 144 and
    // is on the disc, corner (0, 0) gives 288 against 156.25 and is off.
    const double dx = x + 0.5 - 12.5;
    const double dy = y + 0.5 - 12.5;
    return dx * dx + dy * dy <= 12.5 * 12.5;
}

QRgb MarbleColour(int cell) {
    static constexpr std::array<QRgb, kMarbleColourCount> kColours{
        0xffe01010, 0xff1020e0, 0xff10c020, 0xffe0e010, 0xff9010b0, 0xff303030};
    // The index is not checked; TestSources handles the mask cell before it gets here.
    return kColours[cell];
}

QRgb ButtonStripColour(int x, int y) {
    // Each region of the strip by its top row; the colour names the region, the row within it
    // and the column, so any misplaced copy shows.
    static constexpr std::array<int, 12> kRegionTops{0,   42,  84,  126, 168, 210,
                                                     252, 294, 336, 388, 440, 460};
    int region = 0;
    // Stops at the last top not below y: row 100 falls in region 2, row 16 within it.
    while (region + 1 < static_cast<int>(kRegionTops.size()) && kRegionTops[region + 1] <= y) {
        ++region;
    }
    const int half = (y >= 440 && y < 460 && x >= 20) ? 5 : 0;
    return qRgb(region * 10 + half + 100, y - kRegionTops[region], x);
}

QRgb BoardColour(int x, int y) {
    // Blue carries the bits above 255: (300, 260) gives red 44, green 4, blue 17.
    return qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8));
}

PictureSources TestSources() {
    PictureSources sources;
    sources.board = QImage(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBoardHeight; ++y) {
        for (int x = 0; x < kBoardWidth; ++x) {
            sources.board.setPixel(x, y, BoardColour(x, y));
        }
    }
    sources.marbleStrip = QImage(175, kBandHeight, QImage::Format_RGB32);
    for (int cell = 0; cell <= kMaskCell; ++cell) {
        for (int y = 0; y < kBandHeight; ++y) {
            for (int x = 0; x < kHoleSize; ++x) {
                const bool disc = OnDisc(x, y);
                QRgb colour = 0xff000000;
                if (cell == kMaskCell) {
                    // The mask is black on the disc and white around it.
                    colour = disc ? 0xff000000 : 0xffffffff;
                } else if (disc) {
                    colour = MarbleColour(cell);
                }
                sources.marbleStrip.setPixel(cell * kHoleSize + x, y, colour);
            }
        }
    }
    sources.buttonStrip = QImage(kButtonStripWidth, kButtonStripHeight, QImage::Format_RGB32);
    for (int y = 0; y < kButtonStripHeight; ++y) {
        for (int x = 0; x < kButtonStripWidth; ++x) {
            sources.buttonStrip.setPixel(x, y, ButtonStripColour(x, y));
        }
    }
    return sources;
}

Pictures TestPictures(int scale) {
    Pictures pictures;
    pictures.Build(TestSources(), scale);
    return pictures;
}

}  // namespace tarko::test
