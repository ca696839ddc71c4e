// The pictures of one board style at one scale, made ready to copy: the board surface with the
// marble band under it, the button surface, and the label font.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>

namespace tarko {

inline constexpr int kBoardStyleCount = 3;  // 0 wooden, 1 marble, 2 blue
inline constexpr int kMarbleColourCount = 6;
inline constexpr int kMaskCell = 6;  // the cell of the marble strip that is black on the disc
inline constexpr int kBandHeight = 25;
inline constexpr int kButtonStripWidth = 102;
inline constexpr int kButtonStripHeight = 486;
inline constexpr int kLabelFontPixels = 14;

/// The three source pictures of a style as read from the resources.
struct PictureSources {
    QImage board;        // 640 x 480
    QImage marbleStrip;  // 175 x 25: cells red, blue, green, yellow, purple, black, mask
    QImage buttonStrip;  // 102 x 486
};

/// Reads the pictures of `boardStyle` from the resources; a style outside 0..2 reads style 0's.
/// A picture that is missing stays a null QImage.
PictureSources ReadPictureSources(int boardStyle);

/// Returns `source` as RGB32 with every pixel repeated as a square of scale x scale; no smoothing.
QImage Enlarge(const QImage& source, int scale);

/// Everything the window draws from, built once per style and scale.
class Pictures {
public:
    /// Builds the surfaces and the font for `boardStyle` and `scale` (1 or 2) from the resources,
    /// replacing whatever was held. A style outside 0..2 is drawn as style 0.
    void LoadPictures(int boardStyle, int scale);

    /// Builds the surfaces and the font from pictures given by the caller (the tests' own).
    /// A null picture leaves its part of the surfaces black.
    void Build(const PictureSources& sources, int scale);

    /// Gives back the surfaces and the font; IsLoaded() is false afterwards.
    void ReleasePictures();

    bool IsLoaded() const { return loaded_; }
    int scale() const { return scale_; }

    /// 640 x 505 times the scale, RGB32: the board picture enlarged in rows 0 .. 480 x scale - 1,
    /// the marble strip enlarged in the band below it, at x 0 .. 175 x scale - 1.
    const QImage& boardSurface() const { return board_; }

    /// 102 x 486, RGB32, unscaled: button faces, the minimise cells and the label plate.
    const QImage& buttonSurface() const { return buttons_; }

    /// DejaVu Sans Bold with a character height of 14 x scale pixels.
    const QFont& labelFont() const { return font_; }

    /// The square of marble cell `cell` (0..5 a colour, 6 the mask) in the board surface.
    QRect MarbleCell(int cell) const;

    /// Marble `cell` as an ARGB32 premultiplied picture of edge x edge pixels, transparent
    /// outside the disc: for drawing marbles where raster operations are not at hand.
    QImage MarbleSprite(int cell, int edge) const;

private:
    QImage board_;
    QImage buttons_;
    QFont font_;
    int scale_ = 1;
    bool loaded_ = false;
};

}  // namespace tarko
